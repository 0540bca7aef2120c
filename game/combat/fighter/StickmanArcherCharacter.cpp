/*
 * Wires a fighter together and carries a hit from contact to death. `awake` loads the effect
 * templates and subscribes to the health bar's death signal, the archer's trigger touches and a
 * damage receiver it adds to the archer's object. A hit goes through `beHit`, which records the
 * impact, sprays blood and only then takes the health. When the bar runs out, its signal calls
 * `die`, which turns the recorded impact into the ragdoll's push. Shield, freeze and heal ask the
 * archer's `alive()` first, so a corpse takes none of them.
 */
#include "game/combat/fighter/StickmanArcherCharacter.hpp"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/effects/BloodController.hpp"
#include "game/combat/effects/BloodCountController.hpp"
#include "game/combat/effects/CoinTakeController.hpp"
#include "game/combat/effects/ObjectBreakout.hpp"
#include "game/combat/fighter/CharacterDamageReceiver.hpp"
#include "game/combat/fighter/FreezeElement.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/items/GameplayItemController.hpp"
#include "game/combat/items/HealthItemController.hpp"
#include "game/combat/items/LevelPlayingPowerButton.hpp"
#include "game/combat/items/PlayerPowerController.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/util/TweenAction.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/foundation/util/UniversalFunc.hpp"
#include "game/meta/rewards/VideoRewardController.hpp"

namespace game {

namespace {
/// Layer whose colliders rays pass over (shield bubbles, decorations).
constexpr int kRaySkipLayer = 9;
/// The push of a death without a recorded impact.
constexpr eng::Vec2 kDefaultDeathPush{50, 50};
/// Lift added to a recorded impact's push.
constexpr eng::Vec2 kDeathLift{0, 50};
/// How far beside the fighter's rect the headshot cue stands.
constexpr float kHeadshotTipGap = 30;
/// How far above the fighter's rect the damage number floats.
constexpr eng::Vec2 kBloodCountLift{0, 36};
/// Seconds a hit sprays blood: a killing hit a moment longer.
constexpr float kBloodSeconds = 0.12f;
constexpr float kKillingBloodSeconds = 0.13f;
/// The damage whose spray is twice the template's.
constexpr float kDoubleBloodDamage = 140;

/// Whether the object's name holds "video" in any letter case: a video pick-up.
bool isVideoItem(const eng::GameObject& o) {
    std::string name = o.name();
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name.find("video") != std::string::npos;
}
}  // namespace

eng::RectTransform* StickmanArcherCharacter::rectTransform() const { return gameObject().rectTransform(); }

// Searches on the first call and again whenever the cached reference is empty. The result can be
// null, so callers test it.
StickmanArcherController* StickmanArcherCharacter::archer() const {
    if (!archer_) archer_ = gameObject().getInChildren<StickmanArcherController>(true);
    return archer_.get();
}

void StickmanArcherCharacter::awake() {
    audio_ = gameObject().add<eng::AudioSource>();
    headShotTemplate = eng::Resources::loadTemplate(kHeadshotTip);
    healthUpAnimation = eng::Resources::loadTemplate(kHealthUpAnimation);
    blood = eng::Resources::loadTemplate(BloodController::kHitTemplate);
    coinTakeTemplate = eng::Resources::loadTemplate(CoinTakeController::kTemplate);
    freezeTemplate = eng::Resources::loadTemplate(kFreezeTemplate);
    shieldTemplate = eng::Resources::loadTemplate(kShieldTemplate);
    if (!health)
        if (eng::GameObject* bar = gameObject().child("Health")) health = bar->get<HealthController>();
    eng::Ref<StickmanArcherCharacter> self(*this);
    if (HealthController* bar = health.get())
        bar->onDie.addListener(*this, [self] {
            if (self) self->die();
        });
    if (StickmanArcherController* a = archer()) {
        a->onArrowTriggerEnter.addListener(
            *this, [self](eng::Ref<eng::GameObject> arrow, eng::Ref<eng::Collider2D> coll) {
                if (self) self->OnArrowTriggerEnter(arrow, coll);
            });
        // The receiver sits on the archer's object and points back here; its event leads to the
        // `Collision2D` form of `beHit`.
        auto& receiver = a->gameObject().add<CharacterDamageReceiver>();
        receiver.archer = *this;
        receiver.onBeHit.addListener(*this, [self](float damage, eng::Collision2D coll) {
            if (self) self->beHit(damage, coll);
        });
    }
}

void StickmanArcherCharacter::start() {
    if (!beHitSound) beHitSound = eng::AudioClip::named("behit");
    if (!dieSound) dieSound = eng::AudioClip::named("die");
    eng::Ref<StickmanArcherController> archerRef(archer());
    onUnfreeze.addListener(*this, [archerRef] {
        if (archerRef) archerRef->idle();
    });
    for (eng::Graphic* g : gameObject().descendants<eng::Graphic>()) g->setRaycastTarget(false);
    if (HealthController* bar = health.get()) bar->lowHealthAlert = lowHealthAlert;
}

bool StickmanArcherCharacter::addShield(bool force, bool, float duration) {
    StickmanArcherController* a = archer();
    if (!a || !a->alive()) return false;
    std::vector<ShieldController*> bubbles = gameObject().descendants<ShieldController>(true);
    if (!bubbles.empty() && !force) return false;
    const eng::GameObject* tmpl = shieldTemplate.get();
    if (!tmpl) return false;
    // The old bubbles were listed before the new one is made, and they go only once the template
    // is known to exist: a forced call without a template leaves the current shield in place.
    for (ShieldController* old : bubbles) eng::destroy(old->gameObject());
    eng::GameObject& bubble = eng::instantiate(*tmpl, &gameObject());
    bubble.transform().setLocalAngle(0);
    if (eng::RectTransform* rect = bubble.rectTransform()) rect->setAnchoredPosition({0, 0});
    ShieldController* shield = bubble.get<ShieldController>();
    if (!shield) shield = &bubble.add<ShieldController>();
    shield->duration = duration;
    return true;
}

void StickmanArcherCharacter::setFreeze(bool value) {
    StickmanArcherController* a = archer();
    // A corpse's clip player stays off: switching it back on would re-animate the ragdoll.
    if (a && a->alive())
        if (eng::Animation* anim = a->anim()) anim->setEnabled(!value);
    (value ? onFreeze : onUnfreeze).raise();
    // Set after the events, so a listener that asks `freeze()` still reads the earlier state. The
    // clip player was switched before them, so a living fighter's `idle()` on unfreezing runs with
    // it on.
    freeze_ = value;
}

bool StickmanArcherCharacter::isHead(const eng::Collider2D& collider) const {
    const eng::GameObject* o = &collider.gameObject();
    for (int depth = 0; depth < 3 && o; ++depth, o = o->parent())
        if (std::find(x2DamageName.begin(), x2DamageName.end(), o->name()) != x2DamageName.end()) return true;
    return false;
}

// The steps that compute `currentHealth - damage` need the health from before this hit, so the
// damage is taken last. That call can also raise `onDie` and run `die()`, which reads
// `lastImpactInfo`. A 70-damage head hit on a fighter with 120 health becomes 140: the headshot
// cue shows, the hit sound stays silent and the bar runs out.
void StickmanArcherCharacter::beHit(float healthDamage, eng::Collision2D coll) {
    HealthController* bar = health.get();
    StickmanArcherController* a = archer();
    eng::Collider2D* hit = coll.otherCollider.get();
    float damage = healthDamage;
    if (hit && isHead(*hit)) {
        lastHitHeadshot = true;
        damage = 2 * healthDamage;
        if (a && a->alive() && bar && bar->currentHealth - damage <= 0) headShotTip();
        headshot = true;
        healthChanges.push_back(HealthChangeType::headshot);
    } else {
        lastHitHeadshot = false;
        healthChanges.push_back(HealthChangeType::damage);
    }
    if (GamePref::isBloodCount) bloodCount();
    if (hit) {
        const eng::Vec2 force = -UniGOFunc::collisionVelocity(coll);
        lastImpactInfo = LastImpactInfo{hit->attachedRigidbody(), *hit, {}, force};
        eng::Collider2D* projectile = coll.collider.get();
        // Blood starts at the first contact point, else at the projectile, else at the struck
        // part, so a contact without points still has a place to bleed from.
        eng::Vec2 at = coll.pointCount > 0 ? coll.points[0]
                       : projectile        ? projectile->transform().position().xy()
                                           : hit->transform().position().xy();
        showBlood(*hit, at, force, damage);
    } else {
        // Drops the previous impact, so a death by this hit takes the default push instead of an
        // older blow's direction.
        lastImpactInfo.reset();
    }
    // A killing hit, even one that leaves exactly 0, skips this sound; `die` plays its own.
    if (bar && bar->currentHealth - damage > 0) beHitSoundPlay(false);
    if (a) a->beHit();
    if (bar) bar->addHealth(-damage);
}

// Finds the struck part itself by casting along the vector and taking the first hit that belongs
// to this character. With a zero vector or no match the damage still applies in full, but no blood
// shows and a death uses the default push.
void StickmanArcherCharacter::beHit(float healthDamage, eng::Vec2 CollisionPoint, eng::Vec2 CollisionVector) {
    lastImpactInfo.reset();
    if (CollisionVector.length() > 0) {
        for (const eng::RaycastHit2D& h : eng::Physics2D::raycastAll(CollisionPoint, CollisionVector)) {
            // Another fighter in the line is passed over, as are triggers and colliders without a
            // rigidbody.
            if (!h.collider || !h.rigidbody || h.isTrigger || h.layer == kRaySkipLayer) continue;
            if (h.collider->gameObject().selfOrAncestors<StickmanArcherCharacter>() != this) continue;
            showBlood(*h.collider, h.point, CollisionVector, healthDamage);
            lastImpactInfo = LastImpactInfo{h.rigidbody, h.collider, {}, CollisionVector};
            break;
        }
    }
    lastHitHeadshot = false;
    healthChanges.push_back(HealthChangeType::damage);
    HealthController* bar = health.get();
    if (bar && bar->currentHealth - healthDamage > 0) beHitSoundPlay(false);
    if (StickmanArcherController* a = archer()) a->beHit();
    if (bar) bar->addHealth(-healthDamage);
}

bool StickmanArcherCharacter::addHealth(float numberOfHealth) {
    HealthController* bar = health.get();
    StickmanArcherController* a = archer();
    // A refused heal leaves no entry in `healthChanges`. At 200 of 200 the call returns false; at
    // 199 the full amount is passed on, and keeping within the maximum is left to the bar.
    if (!bar || !a || !a->alive() || bar->haveDied() || bar->currentHealth >= bar->maximumHealth) return false;
    healthChanges.push_back(HealthChangeType::buffHealth);
    bar->addHealth(numberOfHealth);
    const eng::GameObject* cue = healthUpAnimation.get();
    eng::Canvas* canvas = gameObject().inAncestors<eng::Canvas>();
    if (cue && canvas) {
        eng::GameObject& shown = eng::instantiate(*cue, &canvas->gameObject());
        eng::RectTransform* body = a->rectTransform();
        eng::Vec2 top = body ? eng::Vec2{body->rect().center().x, body->rect().max().y} : eng::Vec2{};
        shown.transform().setPosition(a->transform().transformPoint(top));
        eng::destroy(shown, kHealthUpSeconds);
    }
    return true;
}

bool StickmanArcherCharacter::freezeEnemy(bool force) {
    StickmanArcherController* a = archer();
    if (!a || !a->alive()) return false;
    bool frozen = false;
    // Sides are told apart by object layer. `|=` still calls `addFreeze` once `frozen` is true,
    // where `||` would stop at the first success and leave later fighters unfrozen.
    for (StickmanArcherCharacter* other : eng::findAll<StickmanArcherCharacter>())
        if (other != this && other->gameObject().layer() != gameObject().layer())
            frozen |= other->addFreeze(force);
    return frozen;
}

bool StickmanArcherCharacter::addFreeze(bool force) {
    StickmanArcherController* a = archer();
    if (!a || !a->alive() || (freeze_ && !force)) return false;
    const eng::GameObject* tmpl = freezeTemplate.get();
    if (!tmpl) return false;
    // The old ice goes first, so its timed `endFreeze` can't thaw the fighter in the middle of the
    // new freeze. `freeze_` isn't set here: the new effect's `start` calls `setFreeze(true)` on
    // this character.
    destroyComponent<FreezeElement>();
    eng::instantiate(*tmpl, &gameObject());
    return true;
}

void StickmanArcherCharacter::FreePower() {
    StickmanArcherController* a = archer();
    HealthController* bar = health.get();
    if (!a || !a->alive() || !bar || bar->currentHealth <= 0) return;
    if (isUseSuperDamageButton) {
        for (PlayerPowerController* power : eng::findAll<PlayerPowerController>()) {
            power->FreePower = 1;
            power->UpdateState();
        }
        for (LevelPlayingPowerButton* power : eng::findAll<LevelPlayingPowerButton>()) {
            power->FreePower = 1;
            power->UpdateState();
        }
        return;
    }
    a->weaponID = 1;
    a->UpdateWeapon();
    eng::Ref<StickmanArcherCharacter> self(*this);
    eng::Ref<StickmanArcherController> archerRef(*a);
    // Assigned, not added, so it replaces an earlier callback. The next shot puts weapon 0 back,
    // and `UpdateWeapon` has to follow each change of `weaponID`.
    a->onShotArrow = [self, archerRef] {
        if (!self || !archerRef) return;
        archerRef->weaponID = 0;
        archerRef->UpdateWeapon();
    };
}

void StickmanArcherCharacter::OnArrowTriggerEnter(eng::Ref<eng::GameObject> arrow,
                                                  eng::Ref<eng::Collider2D> coll) {
    _OnArrowTriggerEnter(arrow, coll);
}

bool StickmanArcherCharacter::_OnArrowTriggerEnter(eng::Ref<eng::GameObject>,
                                                   eng::Ref<eng::Collider2D> coll) {
    eng::Collider2D* collider = coll.get();
    if (!collider) return false;
    eng::GameObject& touched = collider->gameObject();
    if (auto* heal = touched.get<HealthItemController>()) {
        heal->onHealthItemCollide(eng::Ref<eng::GameObject>(touched), *this);
        return true;
    }
    // A pick-up already taken in this step goes at the sweep: a second projectile takes nothing.
    if (coll.pendingDestroy()) return true;
    // The name decides before the item types below, so a shield item whose object is named
    // "VideoShield" counts as a video pick-up.
    if (isVideoItem(touched)) {
        if (forceUseVideoReward)
            randomVideoReward();
        else
            VideoRewardController::potentialVideoReward();
        eng::destroy(touched);
        return true;
    }
    if (auto* item = touched.selfOrAncestors<GameplayShieldItemController>()) {
        addShield(true, true, kItemShieldSeconds);
        item->DestroyItem();
    } else if (auto* item = touched.selfOrAncestors<GameplayHealthItemController>()) {
        // The result is ignored: a heal item touched at full health is used up without healing.
        addHealth(kItemHealth);
        item->DestroyItem();
    } else if (auto* item = touched.selfOrAncestors<GameplayFreezeItemController>()) {
        freezeEnemy(true);
        item->DestroyItem();
    } else if (auto* item = touched.selfOrAncestors<GameplaySuperArrowItemController>()) {
        FreePower();
        item->DestroyItem();
    } else {
        return false;
    }
    return true;
}

void StickmanArcherCharacter::randomVideoReward() {
    // A draw other than 0, 1 or 2 lands in `default`. A reward that can't apply, such as a heal at
    // full health, isn't drawn again.
    switch (eng::Random::range(0, 4)) {
        case 0:
            addShield(true, true, kItemShieldSeconds);
            break;
        case 1:
            addHealth(kItemHealth);
            break;
        case 2:
            freezeEnemy(true);
            break;
        default:
            FreePower();
            break;
    }
}

void StickmanArcherCharacter::die() {
    StickmanArcherController* a = archer();
    if (!a || !a->alive()) return;
    destroyComponent<ShieldController>();
    // Ice left on a corpse would reach its timed end, raise `onUnfreeze` and send the dead archer
    // to `idle()`.
    destroyComponent<FreezeElement>();
    if (lastImpactInfo) {
        // An impact of {100, 0} becomes {100, 50} with the lift, and a random factor of 1.5 makes
        // it {150, 75}.
        eng::Vec2 force = (lastImpactInfo->Force + kDeathLift) * eng::Random::range(1.0f, 1.7f);
        die(lastImpactInfo->Collider.get(), force);
    } else {
        die(nullptr, kDefaultDeathPush);
    }
}

void StickmanArcherCharacter::die(eng::Collider2D* behitColl, eng::Vec2 force) {
    StickmanArcherController* a = archer();
    if (!a || !a->alive() || immortal) return;
    stopMove();
    play(dieSound);
    for (ObjectBreakout* part : gameObject().descendants<ObjectBreakout>(true)) part->setEnabled(true);
    // Stopped before the archer dies, so that a routine started by `a->die` isn't stopped with the
    // rest.
    a->stopAllRoutines();
    a->die(behitColl, force);
    // Empties the bar when death didn't come from it: taking the maximum reaches 0 from any level.
    // The bar's `onDie` may then call `die()` again, which ends at the `alive()` test because the
    // archer has died above.
    if (HealthController* bar = health.get()) bar->addHealth(-bar->maximumHealth);
    onDie.raise();
    if (destroyDelay >= 0) eng::destroy(gameObject(), destroyDelay);
}

void StickmanArcherCharacter::beHitSoundPlay(bool dying) {
    StickmanArcherController* a = archer();
    if (a && a->alive()) play(dying ? dieSound : beHitSound);
}

void StickmanArcherCharacter::stopMove() {
    gameObject().destroyAll<MovableObject>();
    eng::Tweens::killTweens(gameObject());
    gameObject().destroyAll<TweenAction>();
}

void StickmanArcherCharacter::headShotTip() {
    const eng::GameObject* tip = headShotTemplate.get();
    eng::RectTransform* rect = rectTransform();
    StickmanArcherController* a = archer();
    if (!tip || !rect || !a) return;
    eng::GameObject& shown = eng::instantiate(*tip, &gameObject());
    const eng::Rect r = rect->rect();
    // The facing is the sign of the archer's x scale, not the root's. With a rect from -40 to 40,
    // the cue stands at x 70 for a right-facing fighter and at -70 for a left-facing one.
    const bool facingRight = a->transform().localScale().x >= 0;
    shown.transform().setLocalPosition(
        {facingRight ? r.max().x + kHeadshotTipGap : r.min().x - kHeadshotTipGap, r.max().y, 0});
}

// Must run before the damage is taken, since it subtracts `damage` itself to recognise a killing
// hit. The spray becomes a child of the struck part and so moves with it.
void StickmanArcherCharacter::showBlood(eng::Collider2D& hit, eng::Vec2 at, eng::Vec2 force, float damage) {
    const eng::GameObject* spray = blood.get();
    HealthController* bar = health.get();
    StickmanArcherController* a = archer();
    if (!spray || !bar || !a) return;
    eng::GameObject& shown = eng::instantiate(*spray, &hit.gameObject(), at, 0);
    auto* b = shown.get<BloodController>();
    if (!b) return;
    // The spray is set in its own space, whose x a left-facing fighter mirrors.
    const float side = a->transform().localScale().x < 0 ? 1.0f : -1.0f;
    b->angle = UniversalFunc::vector2ToAngle(force * side);
    b->duration = bar->currentHealth - damage <= 0 ? kKillingBloodSeconds : kBloodSeconds;
    // Linear in the damage: 35 gives 0.5, 70 the template's own rate, 140 twice that. A head hit
    // arrives here already doubled.
    b->rateOverTimeScale = 2 * damage / kDoubleBloodDamage;
    eng::destroy(shown, b->duration + b->lifeTime);
}

void StickmanArcherCharacter::bloodCount() {
    // Loaded on first use, so a fighter that never shows the number doesn't load it.
    if (!bloodCount_) bloodCount_ = eng::Resources::loadTemplate(BloodCountController::kTemplate);
    const eng::GameObject* number = bloodCount_.get();
    StickmanArcherController* a = archer();
    eng::Canvas* canvas = gameObject().inAncestors<eng::Canvas>();
    eng::RectTransform* body = a ? a->rectTransform() : nullptr;
    if (!number || !canvas || !body) return;
    eng::GameObject& shown = eng::instantiate(*number, &canvas->gameObject());
    const eng::Rect r = body->rect();
    // The lift is added in the archer's own space: a rect centred on x 0 with its top at 100 gives
    // {0, 136}, which is then turned into a world position.
    shown.transform().setPosition(body->transformPoint(eng::Vec2{r.center().x, r.max().y} + kBloodCountLift));
    if (auto* count = shown.get<BloodCountController>()) count->SetText(headshot ? 2000 : 1000);
}

void StickmanArcherCharacter::play(const std::shared_ptr<const eng::AudioClip>& clip) const {
    // A missing source or clip just stays silent, so callers needn't check their sounds.
    if (eng::AudioSource* source = audio_.get(); source && clip) source->playOneShot(clip);
}

}  // namespace game
