/*
 * Times one engine frame, then one step of a plain copy of the same world, and adds each to its
 * own running total.
 */
#include "bench/support/FramesBesideCopy.hpp"

#include "bench/support/ThreadClock.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"

namespace bench {

namespace {

constexpr float kDt = 1.0f / 60.0f;

}  // namespace

double FramesBesideCopy::frame(std::string& error) {
    double start = threadSeconds();
    engine_.frame();
    const double frame = threadSeconds() - start;
    frames_ += frame;
    if (!copy_ || !copy_->follow()) {
        // A failed build leaves `copy_` null, so the next call tries again; by then the frame is
        // already in `frames_`.
        if (!(copy_ = WorldCopy::of(engine_.system<eng::PhysicsSystem>()->world(), error))) return -1;
        copy_->world().Step(kDt, 8, 3);  // finds the contacts, warm-starts the next step
        ++copies_;
    }
    start = threadSeconds();
    copy_->step(kDt);
    raw_ += threadSeconds() - start;
    return frame;
}

int FramesBesideCopy::bodies() const {
    return copy_ ? copy_->world().GetBodyCount() : 0;
}

}  // namespace bench
