#pragma once
// A button that opens the achievement window; its child "HighLight" shows while some reward can
// be claimed.
#include "engine/core/Component.hpp"

namespace game {

class AchievementButtonController : public eng::Cloneable<AchievementButtonController> {
public:
    AchievementButtonController();
    void onEnable() override;

    /// Handler "showAchievement": opens the achievement window.
    void showAchievement();
    /// Shows "HighLight" exactly while some achievement can be claimed.
    void UpdateContent();
    /// UpdateContent on every achievement button, inactive ones included.
    static void UpdateButton();
};

}  // namespace game
