#pragma once
// The settings panel's sound switch: the visible child ("ON" or "OFF") shows the current state and a
// click on it switches to the other.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class SettingMusicButton : public eng::Cloneable<SettingMusicButton> {
public:
    void start() override;
    /// Shows the state and stores it.
    void apply(bool on);

private:
    eng::Ref<eng::GameObject> on_, off_;
};

}  // namespace game
