#pragma once
// The splash screen: starts the music player, applies the stored sound switch, then hands over to
// the start screen when the splash scene says so.
#include "engine/core/Component.hpp"

namespace game {

class HelloScreenController : public eng::Cloneable<HelloScreenController> {
public:
    HelloScreenController();
    void awake() override;
    /// Handler "StartGame": to the start screen.
    void StartGame();
};

}  // namespace game
