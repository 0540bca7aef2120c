#pragma once
// The settings panel's hand switch: "HandLeft" shows while the left hand is chosen, "HandRight"
// for the right; a click on the visible one chooses the other. With resetScene, closing the panel
// after a change reloads the scene so that the new layout takes effect.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class SettingControlButton : public eng::Cloneable<SettingControlButton> {
public:
    /// Reload the scene when the panel closes after a change.
    bool resetScene = false;
    /// The hand was chosen since the panel opened.
    bool hasChanged = false;

    void start() override;
    void onDisable() override;
    /// Stores the hand and shows it.
    void apply(bool left);

private:
    eng::Ref<eng::GameObject> left_, right_;
};

}  // namespace game
