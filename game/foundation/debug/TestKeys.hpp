#pragma once
// Keys that stand in for buttons in test builds only: a release build never reads them.
#include "engine/input/Input.hpp"

namespace game {

class TestKeys {
public:
    /// Whether the key went down this frame, in a test build; always false otherwise.
    static bool down(eng::Key key);
};

}  // namespace game
