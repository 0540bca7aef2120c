/*
 * Plays a repeating demo of balls in flight. start() arms a timer that calls shotVolley() by its
 * handler name; each call clones the template once per launch angle, fires the clone and attaches
 * a tween lasting one period. The tween's step parks a ball that has passed the end point, and its
 * finish destroys the ball.
 */
#include "game/modes/tryout/TenisTrialAnimationController.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

namespace {

/// Stops the ball where it is and hides it; it is destroyed when its tween ends.
void park(eng::GameObject& ball) {
    // A parked ball stays past the end point, so each later tween step comes through here again;
    // these calls must bear repeating.
    if (auto* body = ball.get<eng::Rigidbody2D>()) body->setBodyType(eng::BodyType::Static);
    if (auto* image = ball.getInChildren<eng::Image>(true)) image->setEnabled(false);
    for (eng::ParticleSystem* p : ball.selfOrDescendants<eng::ParticleSystem>(true)) p->stop();
}

}  // namespace

TenisTrialAnimationController::TenisTrialAnimationController() {
    static const bool registered = [] {
        eng::Handlers::add("shotVolley", &TenisTrialAnimationController::shotVolley);
        return true;
    }();
    (void)registered;
}

void TenisTrialAnimationController::start() {
    if (!Tenis || !ShotPoint || !EndPoint) {
        eng::log::warn(fmt::format("{}: no ball, shot point or end point; no demo", describe()));
        return;
    }
    invokeRepeating("shotVolley", 1, ShotPeriod);
}

void TenisTrialAnimationController::shotVolley() {
    if (!Tenis || !ShotPoint || !EndPoint) return;
    for (float angle : ShotAngles) {
        eng::GameObject& ball = eng::instantiate(*Tenis, &gameObject());
        ball.transform().setPosition(ShotPoint->position());
        ball.transform().setAngle(angle);
        // The clone has just been moved to the shot point; clearing keeps its trail from drawing a
        // streak from the old place.
        for (eng::TrailRenderer* trail : ball.selfOrDescendants<eng::TrailRenderer>(true)) trail->clear();
        ball.setActive(true);
        if (auto* arrow = ball.get<ArrowController>()) arrow->shot(Force);
        // Sign of the launch's x part: 60 degrees gives cos 0.5 and +1, 120 degrees gives -0.5 and
        // -1. Multiplied by the x distance to the end point, it is positive once the ball is past
        // it, whichever way it flies.
        const float direction = std::cos(angle * eng::kDegToRad) >= 0 ? 1.0f : -1.0f;
        // The callbacks hold references, not pointers, so a ball destroyed before its tween ends
        // reads as none and is left alone.
        eng::Ref<eng::GameObject> self(ball);
        eng::Ref<eng::Transform> end = EndPoint;
        TweenAction& watch = TweenAction::addTweenAction(
            ball,
            [self, end, direction](float) {
                eng::GameObject* b = self.get();
                if (b && end && (b->transform().position().x - end->position().x) * direction > 0) park(*b);
            },
            {0, 1}, ShotPeriod);
        watch.onFinish = [self] {
            if (self) eng::destroy(*self);
        };
    }
}

}  // namespace game
