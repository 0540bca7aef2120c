#pragma once
// Marks a screen that covers the start screen's online button: while it is open the button's stage
// is not drawn over it.
#include "engine/core/Component.hpp"

namespace game {

class ShowHideOnlineButtonCamera : public eng::Cloneable<ShowHideOnlineButtonCamera> {
public:
    void onEnable() override;
    /// Also runs when the screen is destroyed while open, so every cover gives its place back.
    void onDisable() override;
};

}  // namespace game
