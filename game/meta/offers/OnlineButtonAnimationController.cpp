/*
 * Runs one figure by cloning the template. Play places and activates the copy, start then faces it
 * by its Left flag, and the named handlers pause, resume and finally destroy it. The template
 * itself is not moved or changed by a run.
 */
#include "game/meta/offers/OnlineButtonAnimationController.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace game {

OnlineButtonAnimationController::OnlineButtonAnimationController() {
    // The static initialiser runs once per process, so the many copies Play makes do not register
    // the handlers again.
    static const bool registered = [] {
        eng::Handlers::add("StopAnimation", &OnlineButtonAnimationController::StopAnimation);
        eng::Handlers::add("ResumeAnimation", &OnlineButtonAnimationController::ResumeAnimation);
        eng::Handlers::add("Destroy", &OnlineButtonAnimationController::Destroy);
        return true;
    }();
    (void)registered;
}

float OnlineButtonAnimationController::Play(bool left) {
    eng::GameObject& copy = eng::instantiate(gameObject(), gameObject().parent());
    copy.transform().setPosition(transform().position());
    // The side is set before the copy is activated, because start reads Left to face the figure.
    if (auto* figure = copy.get<OnlineButtonAnimationController>()) figure->Left = left;
    copy.setActive(true);
    return duration;
}

void OnlineButtonAnimationController::start() {
    eng::Vec2 scale = transform().localScale();
    // Taking the absolute value first makes the result independent of the template's own sign: a
    // scale of -0.5 becomes 0.5 from the left and stays -0.5 from the right.
    scale.x = Left ? std::abs(scale.x) : -std::abs(scale.x);
    transform().setLocalScale(scale);
    for (eng::TrailRenderer* trail : gameObject().descendants<eng::TrailRenderer>(true)) trail->clear();
}

eng::Skeleton* OnlineButtonAnimationController::skeleton() {
    if (!animation_) animation_ = gameObject().getInChildren<eng::Skeleton>(true);
    return animation_.get();
}

void OnlineButtonAnimationController::StopAnimation() {
    if (eng::Skeleton* s = skeleton()) s->timeScale = 0;
}

void OnlineButtonAnimationController::ResumeAnimation() {
    if (eng::Skeleton* s = skeleton()) s->timeScale = 1;
}

void OnlineButtonAnimationController::Destroy() {
    eng::destroy(gameObject());
}

}  // namespace game
