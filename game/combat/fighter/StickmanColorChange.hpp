#pragma once
// A character skin's body colour: recolours the stick pictures of a fighter's node.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace eng {
class GameObject;
}

namespace game {

class StickmanColorChange : public eng::Cloneable<StickmanColorChange> {
public:
    /// Picture names of the body that a skin recolours.
    static constexpr const char* kStickPicture = "stick";
    static constexpr const char* kRoundPicture = "stickround";

    /// The body colour; alpha 0 hides the body pictures.
    eng::Color color = eng::Color::hex(0x1a1a1a);

    /// Gives every body picture below `archer` (inactive ones included) the colour, or hides them all
    /// for a transparent colour.
    void ApplyColor(eng::GameObject& archer) const;
};

}  // namespace game
