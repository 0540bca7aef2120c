/*
 * Animates a character preview with two independent parts. skillLoop() alternates a random pause
 * with one skill play on track 0, while update() switches the visible part by its horizontal
 * distance from the middle of the list.
 */
#include "game/meta/shop/ShopCharacterAnimationImageController.hpp"

#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace game {

void ShopCharacterAnimationImageController::onEnable() {
    if (eng::Skeleton* skeleton = skeletonView.get()) {
        // Previews move in real time: the shop and the offers open over stopped matches too.
        skeleton->useTimeScale = false;
        // Idling starts only on an empty track, so enabling the preview again does not restart an
        // animation already there.
        if (skeleton->currentAnimation(0).empty()) skeleton->setAnimation(0, IdleKey, true);
    }
    startRoutine(skillLoop());
}

eng::Routine ShopCharacterAnimationImageController::skillLoop() {
    for (;;) {
        co_await eng::wait::realSeconds(eng::Random::range(SkillDelayTime.x, SkillDelayTime.y));
        // The skeleton can vanish during either wait, so it is looked up again after each; without
        // one the loop ends.
        eng::Skeleton* skeleton = skeletonView.get();
        if (!skeleton) co_return;
        skeleton->setAnimation(0, SkillKey, false);
        co_await eng::wait::realSeconds(SkillTime > 0 ? SkillTime : skeleton->duration(SkillKey));
        if (!skeletonView) co_return;
        skeletonView->setAnimation(0, IdleKey, true);
    }
}

float ShopCharacterAnimationImageController::distanceFromMiddle() const {
    float middle = 0;
    if (const eng::ScrollRect* scroll = gameObject().inAncestors<eng::ScrollRect>()) {
        const eng::RectTransform* view =
            scroll->viewport() ? scroll->viewport().get() : scroll->gameObject().rectTransform();
        if (view) {
            // Corners 0 and 2 are opposite, so their mean x is the centre: 100 and 700 give 400.
            const auto corners = view->worldCorners();
            middle = (corners[0].x + corners[2].x) / 2;
        }
    }
    return transform().position().x - middle;
}

void ShopCharacterAnimationImageController::update() {
    if (!MainGrapic) return;
    const bool near = std::abs(distanceFromMiddle()) < visibleReach;
    if (MainGrapic->activeSelf() != near) MainGrapic->setActive(near);
}

}  // namespace game
