#pragma once
// The start screen's settings panel: open, close, share, more games, rate.
#include "engine/core/Component.hpp"

namespace game {

class StartSceneSettingUIController : public eng::Cloneable<StartSceneSettingUIController> {
public:
    StartSceneSettingUIController();
    /// Handler "Show": activates the panel.
    void Show();
    /// Handler "Hide": deactivates it.
    void Hide();
    /// Handler "Share": shares the store link.
    void Share();
    /// Handler "MoreGame": the maker's page.
    void MoreGame();
    /// Handler "Rate": the store page.
    void Rate();
};

}  // namespace game
