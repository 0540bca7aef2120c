#pragma once
// One day of the daily reward's ladder: its day label, or in its place the marker of the current day.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class DailyRewardItemController : public eng::Cloneable<DailyRewardItemController> {
public:
    /// The day label.
    eng::Ref<eng::GameObject> dayText;
    /// The marker of the current day.
    eng::Ref<eng::GameObject> tick;

    /// Shows the marker instead of the day label (true), or the label instead of the marker.
    void setTick(bool on);
};

}  // namespace game
