/*
 * Plays one computer-controlled archer in a timed cycle. start hooks the fighter's events and
 * calls orderShootable, which repeats orderShot; each order picks a rival, an angle, a force and
 * an accuracy, and hands them to aimingRoutine, which moves the bow and releases. Freezing stops
 * the routines, while unfreezing, or a hit during the aim if the placeholder allows it, begins the
 * cycle afresh. The fighter is reached through weak references that are checked at each use,
 * because it can disappear between two steps.
 */
#include "game/modes/bots/AutomaticStickmanController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scenes.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/fighter/CharacterDamageReceiver.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/foundation/util/TweenAction.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace game {

namespace {

/// Game seconds from a (re)start of the cycle to its first order.
constexpr float kFirstOrder = 0.5f;
/// Game seconds from an order to the start of the aim, and from the full draw to the release.
constexpr float kStartDelay = 1;
constexpr float kReleaseDelay = 1;
/// Game seconds of the draw.
constexpr float kPullTime = 0.3f;
/// A rival at most this far below the bot is shot at with a level bow.
constexpr float kLevelShotDrop = 100;
/// A standing bot placed higher than this above its placeholder draws its angle freely again.
constexpr float kHighPerch = 100;

/// The aim point of a shot that goes by its force alone.
constexpr float kNoAim = std::numeric_limits<float>::quiet_NaN();

// Ancestors are searched because the walk is added to the placeholder and not to the fighter's
// body.
bool walks(const eng::GameObject& o) { return o.selfOrAncestors<MovableObject>() != nullptr; }

}  // namespace

AutomaticStickmanController::AutomaticStickmanController() {
    // The timed repeat calls the order by name.
    static const bool registered = [] {
        eng::Handlers::add("orderShot", &AutomaticStickmanController::orderShot);
        return true;
    }();
    (void)registered;
}

void AutomaticStickmanController::start() {
    StickmanUpdater* placeholder = stickmanUpdater.get();
    // The placeholder must have loaded its fighter by now. Without one no listener is added and no
    // cycle begins, so the bot stays idle.
    archer = placeholder ? placeholder->stickman : nullptr;
    StickmanArcherCharacter* character = archer.get();
    if (!character) {
        eng::log::warn(fmt::format("{}: no fighter to drive", describe()));
        return;
    }
    eng::Ref<AutomaticStickmanController> self(*this);
    character->onDie.addListener(*this, [self] {
        if (self) self->onStickmanArcherDie();
    });
    character->onFreeze.addListener(*this, [self] {
        if (self) self->orderFreeze();
    });
    character->onUnfreeze.addListener(*this, [self] {
        if (self) self->orderShootable();
    });
    // The hit reaches the bot through the receiver's event, so the fighter code needs no bot.
    if (StickmanArcherController* body = character->archer())
        if (auto* receiver = body->gameObject().get<CharacterDamageReceiver>())
            receiver->onBeHit.addListener(*this, [self](float, eng::Collision2D) {
                AutomaticStickmanController* bot = self.get();
                StickmanUpdater* owner = bot ? bot->stickmanUpdater.get() : nullptr;
                if (owner && owner->InterruptWhenBeHit) bot->InterruptAiming();
            });
    updateRival();
    orderShootable();
}

// Stopping first keeps an old aim from running on beside the new cycle. A shootDelay of 4 gives an
// order every 5 seconds; AIinfo replaces that interval outright, without the 1.25 factor.
void AutomaticStickmanController::orderShootable() {
    stopAllRoutines();
    isAiming = false;
    float interval = AIinfo ? AIinfo->DelayShot : 1.25f * shootDelay;
    invokeRepeating("orderShot", kFirstOrder, interval);
}

void AutomaticStickmanController::InterruptAiming() {
    // isAiming is still false in the second between an order and the raising of the bow, so a hit
    // in that time leaves the shot on course.
    if (!isAiming) return;
    stopAllRoutines();
    isAiming = false;
    if (StickmanArcherCharacter* c = archer.get())
        if (StickmanArcherController* a = c->archer()) a->idle();
    orderShootable();
}

void AutomaticStickmanController::orderFreeze() {
    stopAllRoutines();
    isAiming = false;
}

void AutomaticStickmanController::onStickmanArcherDie() {
    // Listeners are told while the bot still exists. Only this component is destroyed, not the
    // object carrying it.
    onDie.raise();
    eng::destroy(this);
}

void AutomaticStickmanController::updateRival() {
    // Cleared first, so when no live opponent is found the bot holds no rival from an earlier
    // search. Sides are told apart by layer, and the first match is taken, not the nearest.
    rival_ = nullptr;
    StickmanArcherCharacter* own = archer.get();
    if (!own) return;
    // A corpse is no target: a bot whose rival died waits for a live one.
    for (StickmanArcherCharacter* c : eng::findAll<StickmanArcherCharacter>()) {
        StickmanArcherController* a = c->archer();
        if (c->gameObject().layer() != own->gameObject().layer() && a && a->alive()) {
            rival_ = c;
            return;
        }
    }
}

void AutomaticStickmanController::orderShot() {
    // Only scenes with this text in their name wait for the match to be running; elsewhere the bot
    // shoots at once. A skipped order is not made up for, the next one comes an interval later.
    if (eng::Scenes::activeSceneName().find("PlayingScene") != std::string::npos && !PlayingSceneController::playing)
        return;
    updateRival();
    StickmanArcherCharacter* target = rival_.get();
    StickmanArcherCharacter* own = archer.get();
    StickmanArcherController* targetArcher = target ? target->archer() : nullptr;
    if (!targetArcher || !own) return;

    float r = eng::Random::value();
    // The angle is settled in steps, and a later one overrides an earlier: this free draw, the
    // level shot, the free draw for a high perch, and last the narrow range for MagicCard.
    float n = eng::Random::range(minNAngle, maxNAngle);
    // With the bot at y 300, a rival at y 200 or higher gets the level shot, while one at y 150
    // keeps the free draw.
    if (targetArcher->transform().position().y >= own->transform().position().y - kLevelShotDrop ||
        walks(targetArcher->gameObject()))
        n = 0.5f;
    if (!walks(own->gameObject()) && own->transform().localPosition().y > kHighPerch)
        n = eng::Random::range(minNAngle, maxNAngle);
    float randomHit = planShot();
    if (own->gameObject().name().find("MagicCard") != std::string::npos) n = eng::Random::range(0.12f, 0.35f);

    eng::Ref<eng::RectTransform> destination = targetArcher->gameObject().rectTransform();
    if (!destination) destination = target->rectTransform();
    startRoutine(
        aimingRoutine(n, minForce + r * maxForce, kReleaseDelay, kStartDelay, destination, randomHit));
}

// The result is the accuracy that getRandomPosition reads: 1 means anywhere along the target's
// height, 0 its exact middle, and -1 beyond its edges.
float AutomaticStickmanController::planShot() {
    float randomHit;
    int k = eng::Random::range(perfectShotCountMin, perfectShotCountMax);
    // The threshold is drawn anew for each order. After a 1 the counter leaves this method at 1,
    // so if k keeps coming out as 3, the next two shots get -1 and the third gets 1.
    if (currentRivalPerfaceShotCount_ >= k) {
        randomHit = 1;
        currentRivalPerfaceShotCount_ = 0;
    } else {
        randomHit = -1;
    }
    if (AIinfo) {
        // AIinfo overrides the choice above, and -1 no longer occurs. With m at 4, one shot in
        // four on average gets 1 and the others get 0. The lower bound of 1 keeps the draw valid
        // for an m of zero or less.
        int m = eng::Random::range(AIinfo->PerfectShot.x, AIinfo->PerfectShot.y);
        int c = eng::Random::range(0, std::max(m, 1));
        randomHit = c == 0 ? 1 : 0;
    }
    ++currentRivalPerfaceShotCount_;
    return randomHit;
}

eng::Routine AutomaticStickmanController::aimingRoutine(float normalizedAngle, float force,
                                                        float releaseDelay, float startDelay,
                                                        eng::Ref<eng::RectTransform> destination,
                                                        float randomHit) {
    // The tweens run beside this routine, so each wait must match the length of the tween started
    // before it. For an angle of 0.5 the steps take 1, 0.25, 0.3 and 1 seconds, and the arrow
    // leaves 2.55 seconds after the order.
    co_await eng::wait::seconds(startDelay);
    isAiming = true;
    float raise = 0.5f * normalizedAngle;
    StickmanArcherCharacter* own = archer.get();
    float from = own ? own->automaticStickmanStartBowing : 0;
    tweenBow({from, normalizedAngle}, raise, &AutomaticStickmanController::bowingUpdate);
    co_await eng::wait::seconds(raise);
    tweenBow({0, 1}, kPullTime, &AutomaticStickmanController::pullingUpdate);
    co_await eng::wait::seconds(kPullTime + releaseDelay);
    // Fetched again, since the fighter may have gone during the waits; then there is no shot, but
    // isAiming is still cleared.
    StickmanArcherCharacter* c = archer.get();
    StickmanArcherController* a = c ? c->archer() : nullptr;
    // A target that died during the aim is still shot at where its body lies; once the body is gone
    // the shot has no aim point and leaves at the drawn force.
    eng::Vec2 aim{kNoAim, kNoAim};
    // The target's place is read at the release and not at the order, so movement during the aim
    // is taken into account.
    if (eng::RectTransform* rect = destination.get()) aim = getRandomPosition(*rect, randomHit);
    if (a) a->shot(force, normalizedToAngle(normalizedAngle), eng::Vec3(aim, 0));
    isAiming = false;
}

void AutomaticStickmanController::tweenBow(eng::Vec2 range, float duration,
                                           void (AutomaticStickmanController::*step)(float)) {
    // A tween under way outlives a stopped cycle, but never the bot.
    eng::Ref<AutomaticStickmanController> self(*this);
    TweenAction::addTweenAction(
        gameObject(),
        [self, step](float value) {
            if (AutomaticStickmanController* bot = self.get()) (bot->*step)(value);
        },
        range, duration);
}

float AutomaticStickmanController::normalizedToAngle(float normalizedAngle) const {
    float n = std::clamp(normalizedAngle, 0.0f, 1.0f);
    StickmanArcherCharacter* c = archer.get();
    StickmanArcherController* a = c ? c->archer() : nullptr;
    // The sign of the world scale tells which way the fighter faces; with no fighter it counts as
    // facing right.
    bool right = !a || a->transform().lossyScale().x >= 0;
    // Facing left mirrors the angle about the vertical. With limits of -30 and 60, a value of 0.5
    // gives 15 degrees to the right, and 210 to 120 gives 165 to the left, which is 180 minus 15.
    float lo = right ? minimumAngle : 180 - minimumAngle;
    float hi = right ? maximumAngle : 180 - maximumAngle;
    return lo + (hi - lo) * n;
}

void AutomaticStickmanController::bowingUpdate(float value) {
    if (StickmanArcherCharacter* c = archer.get())
        if (StickmanArcherController* a = c->archer()) a->bowling(-1, value);
}

void AutomaticStickmanController::pullingUpdate(float value) {
    if (StickmanArcherCharacter* c = archer.get())
        if (StickmanArcherController* a = c->archer()) a->bowling(value, -1);
}

eng::Vec2 AutomaticStickmanController::getRandomPosition(const eng::RectTransform& rectTransform, float randomHit) {
    eng::Rect rect = rectTransform.rect();
    if (MovableObject* walker = rectTransform.gameObject().selfOrAncestors<MovableObject>()) {
        eng::GameObject* parent = walker->gameObject().parent();
        eng::GameObject* path = parent ? parent->child("StickmanMovePoint") : nullptr;
        // A walker is aimed at anywhere between the two ends of its path, whatever randomHit says,
        // since it may be at any point of it. The lift raises the aim from the path by half the
        // target's height.
        if (path && path->childCount() >= 2) {
            eng::Vec2 lift{0, rectTransform.transformVector(rect.size() / 2).y};
            eng::Vec2 a = path->childAt(0)->transform().position().xy() + lift;
            eng::Vec2 b = path->childAt(1)->transform().position().xy() + lift;
            return eng::Vec2::lerp(a, b, eng::Random::value());
        }
        eng::log::warn(fmt::format("{}: a walker without a two-point path; aimed as standing",
                                   rectTransform.gameObject().path()));
    }
    float t;
    if (randomHit >= 0) {
        // For 1 this draws from 0 to 1, the whole rectangle; for 0 both bounds are 0.5, the
        // middle.
        t = eng::Random::range(0.5f - randomHit / 2, 0.5f + randomHit / 2);
    } else {
        float s = eng::Random::range(randomHit, -randomHit);
        // Negative draws stay below 0 and the others move up past 1, so t skips the rectangle
        // itself. For -1, a draw of -0.3 stays -0.3 and one of 0.4 becomes 1.4.
        t = s < 0 ? s : s + 1;
    }
    eng::Vec2 point = rectTransform.transformPoint(eng::Vec2::lerp(rect.min(), rect.max(), t));
    // Only the height varies; x stays on the target's own position, so accuracy is purely a matter
    // of aiming high or low.
    return {rectTransform.position().x, point.y};
}

}  // namespace game
