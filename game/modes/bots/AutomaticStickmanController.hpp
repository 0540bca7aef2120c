#pragma once
// The computer-controlled archer: on a fixed repeat it picks a rival, draws a bow angle and a force,
// decides from its hit-and-miss counter whether this shot hits, raises and draws the bow and shoots
// at a point on or beside the rival. How often bots hit is shared by all of them (the statics), so
// the match can tighten it as kills mount.
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Routine.hpp"
#include "game/modes/bots/AIInfo.hpp"

namespace game {

class StickmanArcherCharacter;
class StickmanUpdater;

class AutomaticStickmanController : public eng::Cloneable<AutomaticStickmanController> {
public:
    /// Lower bound (inclusive) of the shot-count draw that decides a hit.
    static inline int perfectShotCountMin = 3;
    /// Upper bound (exclusive) of that draw.
    static inline int perfectShotCountMax = 6;
    /// Base game seconds between shot orders; a bot repeats every 1.25 times this, read when its
    /// cycle (re)starts.
    static inline float shootDelay = 4.5f;

    /// Lowest launch force.
    float minForce = 200;
    /// Span of the force draw above minForce.
    float maxForce = 400;
    /// Lowest normalised bow angle of the random draw.
    float minNAngle = 0.3f;
    /// Highest normalised bow angle of the random draw.
    float maxNAngle = 1;
    /// Bow angle in degrees for normalised angle 0 when facing right.
    float minimumAngle = -50.1f;
    /// Bow angle in degrees for normalised angle 1 when facing right.
    float maximumAngle = 49.9f;
    /// The placeholder whose fighter this bot drives.
    eng::Ref<StickmanUpdater> stickmanUpdater;
    /// The bot's own character, taken from the placeholder when the bot starts.
    eng::Ref<StickmanArcherCharacter> archer;
    /// Raised when the bot's character dies, just before the bot removes itself.
    eng::Event<> onDie;
    /// Overrides the shared schedule when set.
    std::optional<AIInfo> AIinfo;
    /// From the start of the aim until the release or an interruption.
    bool isAiming = false;

    AutomaticStickmanController();
    AutomaticStickmanController(const AutomaticStickmanController&) = default;

    /// Restarts the shot cycle: the first order 0.5 s from now, then one every interval.
    void orderShootable();
    /// While aiming: drops the shot, back to idle, and restarts the cycle.
    void InterruptAiming();
    /// Stops the cycle until the character's unfreeze.
    void orderFreeze();
    /// The character died: raise onDie and remove the bot.
    void onStickmanArcherDie();
    /// The rival becomes the first live character on another layer than the bot's own; none without.
    void updateRival();
    /// One shot order of the repeat.
    void orderShot();
    /// This shot's aim: 1 aims anywhere on the target, 0 at its middle, -1 beside it. Advances the
    /// hit-and-miss counter.
    float planShot();
    /// The bow angle in degrees for a normalised angle (clamped to 0..1), mirrored when facing left.
    float normalizedToAngle(float normalizedAngle) const;
    /// Per-step callback of the raise tween.
    void bowingUpdate(float value);
    /// Per-step callback of the draw tween.
    void pullingUpdate(float value);
    /// The aim point on (randomHit >= 0) or beside (< 0) a target; on a walking target a point of its
    /// path, hit or miss.
    static eng::Vec2 getRandomPosition(const eng::RectTransform& rectTransform, float randomHit);
    /// The current target.
    StickmanArcherCharacter* rival() const { return rival_.get(); }

    void start() override;

private:
    eng::Routine aimingRoutine(float normalizedAngle, float force, float releaseDelay, float startDelay,
                               eng::Ref<eng::RectTransform> destination, float randomHit);
    /// The current tween of the bot's own bow (raise or draw), per step through a handle.
    void tweenBow(eng::Vec2 range, float duration, void (AutomaticStickmanController::*step)(float));

    eng::Ref<StickmanArcherCharacter> rival_;
    int currentRivalPerfaceShotCount_ = 1;
};

}  // namespace game
