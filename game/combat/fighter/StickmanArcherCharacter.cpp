#include "game/combat/fighter/StickmanArcherCharacter.hpp"

#include <algorithm>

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
#include "game/combat/fighter/CharacterDamageReceiver.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/foundation/util/TweenAction.hpp"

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
}  // namespace

eng::RectTransform* StickmanArcherCharacter::rectTransform() const { return gameObject().rectTransform(); }

StickmanArcherController* StickmanArcherCharacter::archer() const {
    if (!archer_) archer_ = gameObject().getInChildren<StickmanArcherController>(true);
    return archer_.get();
}

void StickmanArcherCharacter::awake() {
    audio_ = gameObject().add<eng::AudioSource>();
    headShotTemplate = eng::Resources::loadTemplate(kHeadshotTip);
    healthUpAnimation = eng::Resources::loadTemplate(kHealthUpAnimation);
    if (!health)
        if (eng::GameObject* bar = gameObject().child("Health")) health = bar->get<HealthController>();
    eng::Ref<StickmanArcherCharacter> self(*this);
    if (HealthController* bar = health.get())
        bar->onDie.addListener(*this, [self] {
            if (self) self->die();
        });
    if (StickmanArcherController* a = archer()) {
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
    const eng::GameObject* tmpl = eng::Resources::loadTemplate(kShieldTemplate);
    if (!tmpl) return false;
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
    freeze_ = value;
}

bool StickmanArcherCharacter::isHead(const eng::Collider2D& collider) const {
    const eng::GameObject* o = &collider.gameObject();
    for (int depth = 0; depth < 3 && o; ++depth, o = o->parent())
        if (std::find(x2DamageName.begin(), x2DamageName.end(), o->name()) != x2DamageName.end()) return true;
    return false;
}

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
    if (hit)
        lastImpactInfo = LastImpactInfo{hit->attachedRigidbody(), *hit, {}, -coll.relativeVelocity};
    else
        lastImpactInfo.reset();
    if (bar && bar->currentHealth - damage > 0) beHitSoundPlay(false);
    if (a) a->beHit();
    if (bar) bar->addHealth(-damage);
}

void StickmanArcherCharacter::beHit(float healthDamage, eng::Vec2 CollisionPoint, eng::Vec2 CollisionVector) {
    lastImpactInfo.reset();
    if (CollisionVector.length() > 0) {
        for (const eng::RaycastHit2D& h : eng::Physics2D::raycastAll(CollisionPoint, CollisionVector)) {
            if (!h.collider || !h.rigidbody || h.isTrigger || h.layer == kRaySkipLayer) continue;
            if (h.collider->gameObject().selfOrAncestors<StickmanArcherCharacter>() != this) continue;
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

void StickmanArcherCharacter::FreePower() {
    StickmanArcherController* a = archer();
    HealthController* bar = health.get();
    if (!a || !a->alive() || !bar || bar->currentHealth <= 0) return;
    a->weaponID = 1;
    a->UpdateWeapon();
    eng::Ref<StickmanArcherCharacter> self(*this);
    eng::Ref<StickmanArcherController> archerRef(*a);
    a->onShotArrow = [self, archerRef] {
        if (!self || !archerRef) return;
        archerRef->weaponID = 0;
        archerRef->UpdateWeapon();
    };
}

void StickmanArcherCharacter::die() {
    StickmanArcherController* a = archer();
    if (!a || !a->alive()) return;
    destroyComponent<ShieldController>();
    if (lastImpactInfo) {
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
    a->stopAllRoutines();
    a->die(behitColl, force);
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
    const bool facingRight = a->transform().localScale().x >= 0;
    shown.transform().setLocalPosition(
        {facingRight ? r.max().x + kHeadshotTipGap : r.min().x - kHeadshotTipGap, r.max().y, 0});
}

void StickmanArcherCharacter::play(const std::shared_ptr<const eng::AudioClip>& clip) const {
    if (eng::AudioSource* source = audio_.get(); source && clip) source->playOneShot(clip);
}

}  // namespace game
