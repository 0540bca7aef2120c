#pragma once
// The item panel's power button: flips the stored power switch and shows whether power shots are
// armed; when power cannot be armed, it opens the shop on its items tab.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ItemPanelController;

class ItemPanelPowerButtonController : public eng::Cloneable<ItemPanelPowerButtonController> {
public:
    /// The look while power is not armed.
    eng::Ref<eng::GameObject> IconNormal;
    /// The look while power is armed.
    eng::Ref<eng::GameObject> IconPower;
    /// A marker the template carries; no behaviour.
    eng::Ref<eng::GameObject> MarkTransform;
    /// The enclosing item panel, found among the parents on first use.
    eng::Ref<ItemPanelController> ItemPanel;

    ItemPanelPowerButtonController();
    void update() override;
    /// Handler "ButtonTouched": the switch flips and power is re-evaluated in every match mode.
    void ButtonTouched();
    /// Shows the armed look when on, the normal one when off.
    void isPowering(bool on);
    /// Kept for scenes that name it; does nothing.
    void ActiveButton(bool) {}

private:
    ItemPanelController* panel();
};

}  // namespace game
