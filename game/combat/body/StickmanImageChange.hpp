#pragma once
// A template tool: converts a body's part pictures between user-interface pictures ("IIIIIII") and
// sprite pictures ("Stickman Part Image"). It removes itself when created in a running game; its
// operations serve template builders and tests.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace game {

class StickmanImageChange : public eng::Cloneable<StickmanImageChange> {
public:
    /// Resource and node name of a part's user-interface picture.
    static constexpr const char* kCanvasImage = "IIIIIII";
    /// Resource and node name of a part's sprite picture.
    static constexpr const char* kSpriteImage = "Stickman Part Image";

    /// Colour given to the pictures it creates.
    eng::Color color = eng::Color::black();

    /// Replaces every active user-interface picture node below with a sprite picture spanning the
    /// part's length plus one thickness (its two round ends) at the part's thickness.
    void SetStickmanImage();
    /// Replaces every active sprite picture node below with a user-interface picture filling the part.
    void SetCanvasImage();

    void awake() override;
};

}  // namespace game
