/*
 * Turns a rising kill count into barriers that come and go, one at a time. Two counters take
 * turns, one running down to the next barrier and one while it stands, and both move only when
 * update is called, so the caller must call it once per kill.
 */
#include "game/modes/endless/BarrierSchedule.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"

namespace game {

void BarrierSchedule::begin() {
    ScoreShowCount_ = eng::Random::range(3, 30);
}

void BarrierSchedule::update(int count, const eng::Ref<BarrierVerticalController>& vertical,
                             const eng::Ref<BarrierRotateController>& rotate) {
    if (count < kFromCount) return;
    if (BarrierShowCount_ >= 1) {
        if (--BarrierShowCount_ == 0) hide();
        return;
    }
    // The last barrier's end animation is still running.
    if (BarrierRotateActioning_ || BarrierVerticalActioning_) return;
    // A draw of 3 made in begin is lowered at counts 3, 4 and 5, so the barrier rises at 5; the
    // longest draw, 29, gives 31.
    if (--ScoreShowCount_ > 0) return;
    ScoreShowCount_ = eng::Random::range(3, 30);
    BarrierShowCount_ = eng::Random::range(6, 8);
    show(vertical, rotate);
}

void BarrierSchedule::show(const eng::Ref<BarrierVerticalController>& vertical,
                           const eng::Ref<BarrierRotateController>& rotate) {
    const bool upright = eng::Random::range(0, 2) == 1;
    eng::Component* source = upright ? static_cast<eng::Component*>(vertical.get()) : rotate.get();
    if (!source) {
        eng::log::error("The match has no barrier template to show");
        return;
    }
    eng::GameObject& t = source->gameObject();
    // The template itself is never raised or ended, so it can serve again.
    eng::GameObject& copy = eng::instantiate(t, t.parent());
    copy.setSiblingIndex(t.siblingIndex());
    copy.setActive(true);
    if (upright)
        BarrierVerticalActioning_ = copy.get<BarrierVerticalController>();
    else
        BarrierRotateActioning_ = copy.get<BarrierRotateController>();
}

void BarrierSchedule::hide() {
    if (BarrierVerticalActioning_) BarrierVerticalActioning_->End();
    if (BarrierRotateActioning_) BarrierRotateActioning_->End();
}

}  // namespace game
