#pragma once
// When the arena's barriers stand, by the kills (or enemy deaths) of a match: none before the third,
// then one of the two kinds after a countdown of 3 to 29, standing for 6 or 7 more; the next
// countdown runs only once the last barrier has gone. The endless match and the levels share it.
#include "engine/core/Ref.hpp"
#include "game/combat/arena/BarrierRotateController.hpp"
#include "game/combat/arena/BarrierVerticalController.hpp"

namespace game {

class BarrierSchedule {
public:
    /// Kills before the first countdown may run.
    static constexpr int kFromCount = 3;

    /// Draws the countdown to the first barrier.
    void begin();
    /// After the kill that made the count `count`: lowers a standing barrier when its time is up, or
    /// counts down to the next and raises it from one of the two inactive templates.
    void update(int count, const eng::Ref<BarrierVerticalController>& vertical,
                const eng::Ref<BarrierRotateController>& rotate);
    /// Raises a barrier of a drawn kind: a copy of its template beside it (none: logged, nothing).
    void show(const eng::Ref<BarrierVerticalController>& vertical,
              const eng::Ref<BarrierRotateController>& rotate);
    /// Sends every standing barrier off.
    void hide();

private:
    int BarrierShowCount_ = 0;
    int ScoreShowCount_ = 0;
    eng::Ref<BarrierRotateController> BarrierRotateActioning_;
    eng::Ref<BarrierVerticalController> BarrierVerticalActioning_;
};

}  // namespace game
