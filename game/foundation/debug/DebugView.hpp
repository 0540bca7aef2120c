#pragma once
// A plain text display for test builds to write diagnostics into. Outside test builds it removes
// itself when created.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class DebugView : public eng::Cloneable<DebugView> {
public:
    /// The display; its own object's text when the scene sets none.
    eng::Ref<eng::Text> text;

    void awake() override;
};

}  // namespace game
