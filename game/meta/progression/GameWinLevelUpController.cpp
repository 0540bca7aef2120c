/*
 * Animates the bar by tweens that write each step through SetAmount(). Animate() starts one run,
 * or two chained by the first one's finish callback, and fill() keeps a single tween alive.
 */
#include "game/meta/progression/GameWinLevelUpController.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Objects.hpp"

namespace game {

void GameWinLevelUpController::SetAmount(float amount) {
    if (eng::Image* bar = TopImage.get()) bar->setFillAmount(amount);
    if (eng::RectTransform* marker = Seperate.get()) {
        // Both x anchors get the same fraction, so the zero position below lands on the fill's
        // edge; y is kept.
        marker->setAnchorMin({amount, marker->anchorMin().y});
        marker->setAnchorMax({amount, marker->anchorMax().y});
        marker->setAnchoredPosition({0, 0});
    }
}

float GameWinLevelUpController::Animate(float From, float To, int FromLevel, int ToLevel) {
    From = std::clamp(From, 0.0f, 1.0f);
    To = std::clamp(To, 0.0f, 1.0f);
    showLevel(FromLevel);
    if (FromLevel == ToLevel) return fill(From, To, {});
    // The controller may be destroyed before the tween ends; the callbacks test this reference
    // first.
    eng::Ref<GameWinLevelUpController> self(this);
    const float first = fill(From, 1, [self, To, ToLevel] {
        if (!self) return;
        self->showLevel(ToLevel);
        if (eng::Text* name = self->LevelUpName.get()) name->setText(fmt::format("Level {}", ToLevel));
        if (eng::Animator* display = self->LevelUpAnimation.get()) display->gameObject().setActive(true);
        self->fill(0, To, {});
    });
    // From 0.8 to 0.3 at speed 0.5: 0.4 s to the end plus 0.6 s from empty, 1 s in all. Several
    // levels gained still make one pass.
    return first + seconds(0, To);
}

float GameWinLevelUpController::seconds(float from, float to) const {
    // A bar that cannot move jumps to its end.
    return AnimateSpeed > 0 ? std::max(0.0f, to - from) / AnimateSpeed : 0;
}

float GameWinLevelUpController::fill(float from, float to, std::function<void()> then) {
    // Two running tweens would both write the bar.
    if (tween_) eng::destroy(tween_.get());
    SetAmount(from);
    eng::Ref<GameWinLevelUpController> self(this);
    const float duration = seconds(from, to);
    TweenAction& tween = TweenAction::addTweenAction(
        gameObject(),
        [self, from, to](float v) {
            if (self) self->SetAmount(from + (to - from) * v);
        },
        {0, 1}, duration);
    tween.ignoreTimeScale(true);
    tween.onFinish = std::move(then);
    tween_ = tween;
    return duration;
}

void GameWinLevelUpController::showLevel(int level) {
    if (eng::Text* name = LevelName.get()) name->setText(fmt::format("Level {}", level));
}

}  // namespace game
