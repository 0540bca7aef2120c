#pragma once
// The settings panel's vibration switch: its child "ON" shows while vibration is on, "OFF" otherwise.
#include "engine/core/Component.hpp"

namespace game {

class VibrateButtonController : public eng::Cloneable<VibrateButtonController> {
public:
    VibrateButtonController();
    void onEnable() override;
    /// Handler "SetVibrate": stores the switch and shows it.
    void SetVibrate(bool on);
    /// Where a device vibration would go; this game has none.
    static void Vibrate() {}

private:
    void showState();
};

}  // namespace game
