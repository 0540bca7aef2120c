/*
 * Poses the bow by setting animation times by hand and runs the path of a shot: `shot` starts a
 * delayed routine, `release` spawns one projectile per active anchor, and `reloadRoutine` makes
 * the anchors active again. An anchor's active flag is the ammunition count, shared by
 * `isShootable`, `release` and the reload. Hits come back through listeners hung on each
 * projectile, `OnArrowHit` first and `arrowHit` last. Skills borrow the same clip player and block
 * shooting through `UsingSkill` until `endSkill` restores weapon and stance. `start` has to run
 * first, because it sets up the animation layers, the parent character and the anchor set that the
 * rest relies on.
 */
#include "game/combat/fighter/StickmanArcherController.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <array>
#include <cmath>

#include "engine/core/Layers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/body/FuncHingeJoints.hpp"
#include "game/combat/body/StickmanRagdoll.hpp"
#include "game/combat/fighter/CharacterDamageReceiver.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanWeaponUpdateFunction.hpp"
#include "game/combat/fighter/WeaponIdentifier.hpp"
#include "game/combat/fighter/WeaponRegister.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/combat/projectile/ArrowTimelyDestroy.hpp"
#include "game/combat/skills/StickmanControllableSkillController.hpp"
#include "game/combat/skills/StickmanSkillController.hpp"
#include "game/foundation/util/ColliderCallbackInterface.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

namespace {
/// Weight of the breathing stance, so that a drawn pose always wins over it.
constexpr float kIdleWeight = 0.1f;

/// The nearest ancestor canvas's object, or null.
eng::GameObject* canvasAbove(const eng::GameObject& object) {
    eng::Canvas* canvas = object.inAncestors<eng::Canvas>();
    return canvas ? &canvas->gameObject() : nullptr;
}

/// Clears `inShooting` however the pending shot ends, so a cancelled shot never blocks the next.
struct PendingShot {
    // The archer may be destroyed during the delay, so the destructor looks it up again instead of
    // holding a plain pointer.
    eng::Ref<StickmanArcherController> archer;
    ~PendingShot() {
        if (StickmanArcherController* a = archer.get()) a->inShooting = false;
    }
};
}  // namespace

StickmanArcherController::StickmanArcherController() = default;

eng::Animation* StickmanArcherController::anim() const {
    // The lookup is cached, and repeated while the cached reference is empty. That is why `anim_`
    // is mutable in a const method.
    if (!anim_) anim_ = gameObject().get<eng::Animation>();
    return anim_.get();
}

void StickmanArcherController::onEnable() { inShooting = false; }

BowGuideController* StickmanArcherController::currentGuide() {
    if (!guide) {
        std::vector<BowGuideController*> found = gameObject().descendants<BowGuideController>(true);
        guide = found.empty() ? nullptr : found.front();
    }
    return guide.get();
}

void StickmanArcherController::showGuide(eng::Vec2 v, eng::Vec2 a, eng::Color colour) {
    if (BowGuideController* g = currentGuide()) g->preview(v, a, colour);
}

void StickmanArcherController::hideGuide() {
    if (BowGuideController* g = currentGuide()) g->hide();
}

void StickmanArcherController::start() {
    startGenerator = gameObject().get<StickmanStartGenerator>();
    if (startGenerator) startGenerator->enableJoints(false);
    if (eng::Animation* a = anim()) {
        // States the clip player lacks are skipped, so a template may leave out some of the clips.
        auto set = [a](const std::string& name, int layer, float speed, float weight) {
            if (eng::AnimationState* s = a->state(name)) {
                s->layer = layer;
                s->speed = speed;
                s->weight = weight;
            }
        };
        set(bowingState, 2, 0, bowingWeight);
        set(pullingState, 1, 0, pullingWeight);
        set(beHitState, 3, beHitSpeed, beHitWeight);
        if (eng::AnimationState* s = a->state(idleState)) s->weight = kIdleWeight;
    }
    // A skill body takes precedence over a Skill clip: an archer that has both gets the
    // controllable cycle, not the automatic one.
    if (!SkillStickmanTemplate.empty()) {
        ControllableSkillController = gameObject().add<StickmanControllableSkillController>();
        ControllableSkillController->Archer = *this;
    } else if (anim() && anim()->has(skillState)) {
        if (!startGenerator)
            eng::log::error(fmt::format("{}: a skill without a body generator never ends", describe()));
        SkillController = gameObject().add<StickmanSkillController>();
        SkillController->Archer = *this;
        eng::AnimationState* s = anim()->state(skillState);
        s->layer = 0;
        s->speed = 1;
        s->weight = 1;
    }
    if (startGenerator)
        startGenerator->beStatic(true);
    else
        FuncHingeJoints::IgnoreColliderAll(gameObject());
    // Has to be set before `UpdateWeapon`, because a body swap requested by the template needs the
    // parent character and is refused without one.
    parentCharacter = gameObject().inAncestors<StickmanArcherCharacter>();
    UpdateWeapon();
}

// ---- the bow ----

void StickmanArcherController::bowling(float force, float angle) {
    if (!alive_) return;
    onBowPulling.raise();
    // `setBow` takes the angle first and the force second, the reverse of this method's order.
    setBow(angle, force);
    // Negative values are not stored, so the overload without arguments repeats the last real
    // pose. For example, `bowling(0.8, -1)` stores force 0.8 and keeps the earlier angle.
    if (force >= 0) normalizedArrowForce = force;
    if (angle >= 0) normalizedAngle = angle;
}

void StickmanArcherController::bowling() { bowling(normalizedArrowForce, normalizedAngle); }

void StickmanArcherController::setBow(float bowing, float pulling) {
    eng::Animation* a = anim();
    if (!alive_ || !a) return;
    // Pulling stands for the whole drawn pose: it is started and stopped together with Bowing, so
    // testing one is enough to start both and drop the idle stance just once per draw.
    if (!a->isPlaying(pullingState)) {
        a->play(pullingState);
        a->play(bowingState);
        a->stop(idleState);
    }
    if (eng::AnimationState* s = a->state(bowingState); s && bowing >= 0)
        s->setNormalizedTime(std::clamp(bowing, 0.0f, 1.0f));
    if (eng::AnimationState* s = a->state(pullingState); s && pulling >= 0)
        s->setNormalizedTime(std::clamp(pulling, 0.0f, 1.0f));
    // Applies the new times at once, so the anchors' transforms match the pose when a shot or a
    // preview reads them in the same frame.
    a->sample();
}

void StickmanArcherController::idle() {
    eng::Animation* a = anim();
    if (!alive_ || !a) return;
    a->stop(bowingState);
    a->stop(pullingState);
    // Rewinds the stance, so each return to idle begins at the clip's first frame.
    if (eng::AnimationState* s = a->state(idleState)) s->time = 0;
    a->play(idleState);
    a->sample();
}

void StickmanArcherController::shotAnim() {
    eng::Animation* a = anim();
    if (!alive_ || !a) return;
    a->stop(bowingState);
    a->stop(pullingState);
    a->play(shotState);
    // Idle is queued behind the release clip. `IsAbleUseSkill` and `UseSkill` both test for a
    // playing idle state, so this queued clip is what makes skills available again after a shot.
    a->playQueued(idleState);
}

void StickmanArcherController::playState(const std::string& name) {
    if (eng::Animation* a = anim(); alive_ && a) a->play(name);
}

void StickmanArcherController::beHit() { playState(beHitState); }
void StickmanArcherController::walkToWard() { playState(walkToWardState); }
void StickmanArcherController::walkBackWard() { playState(walkBackWardState); }
void StickmanArcherController::walkStop() { playState(walkStopState); }

eng::Routine StickmanArcherController::stopAnimation(bool stop, float time) {
    co_await eng::wait::seconds(time);
    // Looked up after the wait, because the clip player may be gone by then.
    if (eng::Animation* a = anim()) a->setEnabled(!stop);
}

// ---- the shot ----

bool StickmanArcherController::isShootable() const {
    if (UsingSkill) return false;
    // An anchor counts as loaded while its own object is active. `release` switches it off and
    // `reloadRoutine` switches it on again, so no separate counter exists.
    return std::any_of(arrowPosition.begin(), arrowPosition.end(), [](const eng::Ref<WeaponGenerator>& w) {
        return w && !w->Destroyed && w->gameObject().activeSelf();
    });
}

void StickmanArcherController::shot(float arrowForce, float angle, eng::Vec3 destPos) {
    if (!alive_) return;
    // NaN needs its own test, because `NaN < 0` is false and would let the shot through.
    if (std::isnan(arrowForce) || arrowForce < 0 || !isShootable()) {
        idle();
        return;
    }
    float length = 0;
    if (const eng::AnimationState* s = anim() ? anim()->state(shotState) : nullptr)
        length = s->length();
    else
        eng::log::error(fmt::format("{}: no \"{}\" state; the shot leaves at once", describe(), shotState));
    // The delay is a share of the clip's length: with a 0.6 second clip, `delayShot` 0.5 releases
    // the projectile after 0.3 seconds. Without the state the length stays 0, and so does the
    // delay.
    startRoutine(shotRoutine(arrowForce, angle, destPos, length * delayShot));
    shotAnim();
}

eng::Routine StickmanArcherController::shotRoutine(float arrowForce, float angle, eng::Vec3 destPos, float delay) {
    // A second shot started during the delay ends here, so one pending release cannot turn into
    // two.
    if (inShooting) co_return;
    inShooting = true;
    // Lives in the routine's frame, so its destructor also runs when the routine is destroyed
    // while waiting.
    PendingShot pending{*this};
    co_await eng::wait::seconds(delay);
    release(arrowForce, angle, destPos);
    inShooting = false;
    OnArrowShoot.raise();
    onShotArrow();
}

void StickmanArcherController::release(float arrowForce, float angle, eng::Vec3 destPos) {
    eng::GameObject* parent = canvasAbove(gameObject());
    StickmanArcherCharacter* character = parentCharacter.get();
    // The side is read from the character's current archer, falling back to this one when there is
    // no character. A layer other than StickmanA counts as side B.
    StickmanArcherController* shooter = character ? character->archer() : this;
    bool sideA = shooter && shooter->gameObject().layer() == eng::Layers::number("StickmanA");
    int arrowLayer = eng::Layers::number(sideA ? "ArrowA" : "ArrowB");
    // Iterates over a copy, because `setWeapon` clears and refills `arrowPosition`, which would
    // invalidate the loop if a callback switched weapons meanwhile.
    std::vector<eng::Ref<WeaponGenerator>> anchors = arrowPosition;
    for (const eng::Ref<WeaponGenerator>& ref : anchors) {
        WeaponGenerator* anchor = ref.get();
        if (!anchor || anchor->Destroyed || !anchor->gameObject().activeSelf()) continue;
        // Marks the anchor as spent before anything is spawned, so it cannot be fired twice.
        anchor->gameObject().setActive(false);
        const eng::GameObject* tmpl = anchor->arrowTemplate.get();
        eng::RectTransform* rect = anchor->rectTransform();
        if (!tmpl || !rect) {
            eng::log::error(fmt::format("{}: an anchor without a projectile template or rect", describe()));
            continue;
        }
        eng::GameObject* projectile = genNewArrow(*tmpl, parent, *rect, anchor->angleOffset + angle);
        if (!projectile) continue;
        // A negative layer number leaves the template's layers alone. Inactive parts keep theirs
        // too, as only active objects are moved.
        if (controlArrowLayer && arrowLayer >= 0) {
            if (projectile->activeSelf()) projectile->setLayer(arrowLayer);
            for (eng::GameObject* o : projectile->allDescendants())
                if (o->activeInHierarchy()) o->setLayer(arrowLayer);
        }
        auto* arrow = projectile->get<ArrowController>();
        if (!arrow) continue;
        // Solves for the speed that reaches `destPos` at this angle. NaN means there is no such
        // speed, and the given force is used instead. The anchor's `angleOffset` turns the
        // projectile but does not enter this calculation.
        float speed = arrow->angleToSpeedToDestination(angle, destPos);
        arrow->shot(std::isnan(speed) ? arrowForce : speed);
        // Started once per projectile, yet each run reloads the whole set. With three anchors,
        // three routines end after the same delay and the later ones find the anchors already
        // active.
        startRoutine(reloadRoutine(arrowLoadingTime));
        eng::Ref<StickmanArcherController> self(*this);
        // Added after `genNewArrow` has hung its own listeners, which places `arrowHit` behind the
        // relay and the template's entries.
        arrow->onHit.addListener(*this, [self](float damage, eng::Ref<ArrowController> a, eng::Collision2D c) {
            if (self) self->arrowHit(damage, a, c);
        });
    }
}

eng::Routine StickmanArcherController::reloadRoutine(float time) {
    co_await eng::wait::seconds(time);
    // Reads the set after the wait, so a weapon switch during the reload loads the new set's
    // anchors, not those that fired.
    for (const eng::Ref<WeaponGenerator>& anchor : arrowPosition)
        if (anchor && !anchor->Destroyed) anchor->gameObject().setActive(true);
}

eng::GameObject* StickmanArcherController::genNewArrow(const eng::GameObject& arrowTemplate, eng::GameObject* parent,
                                                       const eng::RectTransform& anchor, float angle) {
    eng::GameObject& clone = eng::instantiate(arrowTemplate, parent);
    eng::Ref<StickmanArcherController> self(*this);
    if (auto* arrow = clone.get<ArrowController>()) {
        // Our relay runs before the template's own entries, which then run as code listeners.
        std::vector<eng::BoundCall> bound = arrow->onHit.bound();
        arrow->onHit = ArrowController::ArrowEvent{};
        arrow->onHit.addListener(*this, [self](float damage, eng::Ref<ArrowController> a, eng::Collision2D c) {
            if (self) self->OnArrowHit(damage, a, c);
        });
        for (eng::BoundCall& call : bound)
            arrow->onHit.addListener([call](float damage, eng::Ref<ArrowController> a, eng::Collision2D c) {
                // The arguments are packed in the event's own order: damage, projectile,
                // collision.
                std::array<std::any, 3> args{damage, a, c};
                call.run(args);
            });
    }
    // A mirrored archer needs a mirrored projectile. At angle 30 under an unmirrored parent, x
    // scale 1 becomes -1 and the angle becomes -150: the flipped x axis points to 180, and turning
    // it by -150 gives 30 again, so the heading is kept. Under a mirrored parent the scale keeps
    // its sign, since the parent already flips it.
    if (transform().lossyScale().x < 0) {
        float parentSign = parent && parent->transform().lossyScale().x < 0 ? -1.0f : 1.0f;
        eng::Vec2 s = clone.transform().localScale();
        clone.transform().setLocalScale({s.x * -parentSign, s.y});
        angle -= 180;
    }
    clone.transform().setAngle(angle);
    eng::Vec2 anchorCentre = anchor.transformPoint(anchor.rect().center());
    // The offset from the projectile's pivot to its rect centre, turned and scaled like the
    // projectile. Scale and angle must therefore be set before this: a centre at (10, 0) under
    // angle 90 and scale 1 gives (0, 10), which is subtracted from the anchor's centre.
    eng::Vec2 ownCentre = clone.rectTransform() ? clone.transform().transformVector(clone.rectTransform()->rect().center())
                                                : eng::Vec2{};
    clone.transform().setPosition(anchorCentre - ownCentre);
    auto& relay = clone.add<TriggerEnterExitCallback2D>();
    relay.onEnter.addListener(*this, [self](eng::Ref<eng::GameObject> a, eng::Ref<eng::Collider2D> c) {
        if (self) self->OnArrowTriggerEnter(a, c);
    });
    // The shooter's own projectiles pass through its shield bubble.
    StickmanArcherCharacter* character = parentCharacter.get();
    std::vector<ShieldController*> bubbles = character
                                                 ? character->gameObject().descendants<ShieldController>()
                                                 : std::vector<ShieldController*>{};
    // Ignoring works per pair of colliders, so each collider of the projectile is paired with the
    // bubble, inactive ones included. Only the first shield found is considered.
    if (eng::Collider2D* bubble = bubbles.empty() ? nullptr : bubbles.front()->objCollider.get())
        for (eng::Collider2D* c : clone.selfOrDescendants<eng::Collider2D>(true))
            eng::Physics2D::ignoreCollision(*c, *bubble);
    // Done after positioning; otherwise the jump from the spawn point to the bow could show up as
    // a streak.
    for (eng::TrailRenderer* trail : clone.selfOrDescendants<eng::TrailRenderer>(true)) trail->clear();
    return &clone;
}

// ---- hits ----

void StickmanArcherController::OnArrowTriggerEnter(eng::Ref<eng::GameObject> arrow, eng::Ref<eng::Collider2D> coll) {
    onArrowTriggerEnter.raise(arrow, coll);
}

void StickmanArcherController::OnArrowHit(float damage, eng::Ref<ArrowController> arrow, eng::Collision2D coll) {
    onArrowHit.raise(damage, arrow, coll);
    // Resolved after the event, because a listener may already have destroyed the projectile.
    if (ArrowController* a = arrow.get())
        for (ColliderCallbackInterface* relay : a->gameObject().getAll<ColliderCallbackInterface>()) eng::destroy(relay);
}

void StickmanArcherController::arrowHit(float damage, eng::Ref<ArrowController> arrow, eng::Collision2D coll) {
    eng::Collider2D* hit = coll.otherCollider.get();
    if (!hit) return;
    // Both are searched upwards from the struck collider, so a hit on a limb reaches the
    // components on the body that owns it.
    CharacterDamageReceiver* receiver = hit->gameObject().selfOrAncestors<CharacterDamageReceiver>();
    ArrowTimelyDestroy* holder = hit->gameObject().selfOrAncestors<ArrowTimelyDestroy>();
    if (ArrowController* a = arrow.get()) {
        // The struck object's own rule comes first: `DestroyTime` -1 keeps the projectile, while 3
        // schedules its end with 3. A projectile with `destroyDelay` 0 is exempt and keeps its own
        // schedule. A receiver without such a rule keeps the projectile.
        if (holder) {
            if (a->destroyDelay != 0) {
                if (holder->DestroyTime < 0)
                    a->stopDestroy();
                else
                    a->invokeDestroy(holder->DestroyTime);
            }
        } else if (receiver) {
            a->stopDestroy();
        }
    }
    // Independent of the projectile's fate, so damage still arrives when the projectile itself is
    // already gone.
    if (receiver) receiver->beHit(damage, coll);
}

// ---- death ----

void StickmanArcherController::die(eng::Collider2D* beHitColl, eng::Vec2 contactForce) {
    if (!alive_) return;
    // Cleared before the ragdoll takes over, so that pose, walk and shot calls arriving from now
    // on return early and a second `die` does nothing.
    alive_ = false;
    inShooting = false;
    StickmanRagdoll::becomeRagdoll(gameObject(), beHitColl, contactForce, StickmanMass);
    // Moves the body out of its character's hierarchy and directly under the canvas, so it no
    // longer depends on the character's object.
    if (eng::GameObject* canvas = canvasAbove(gameObject())) gameObject().setParent(canvas, true);
    if (destroyDelay >= 0) eng::destroy(gameObject(), destroyDelay);
}

// ---- skills ----

bool StickmanArcherController::IsAbleUseSkill() const {
    StickmanArcherCharacter* character = parentCharacter.get();
    // An archer without a character counts as not frozen, while one without a clip player can
    // never use a skill.
    return !(character && character->freeze()) && anim() && anim()->isPlaying(idleState);
}

void StickmanArcherController::updateRival(bool force) {
    StickmanArcherCharacter* current = rival.get();
    // Unforced, a rival whose archer still lives is kept, so the target does not change between a
    // skill's start and its effect.
    if (!force && current && current->archer() && current->archer()->alive()) return;
    rival = nullptr;
    for (StickmanArcherCharacter* c : eng::findAll<StickmanArcherCharacter>()) {
        StickmanArcherController* a = c->archer();
        // Opponents are told apart by object layer alone. The first match in search order wins,
        // not the nearest, and without a match `rival` stays null.
        if (c->gameObject().layer() != gameObject().layer() && a && a->alive()) {
            rival = c;
            return;
        }
    }
}

bool StickmanArcherController::UseSkill() {
    if (UsingSkill) return false;
    SpecialWeapon = true;
    UpdateWeapon();
    if (!anim() || !anim()->isPlaying(idleState)) return false;
    updateRival(true);
    StickmanArcherCharacter* target = rival.get();
    if (!target) return false;
    eng::Vec2 s = transform().localScale();
    bool behind = target->transform().position().x < transform().position().x;
    // Turns the archer towards the rival. Taking the absolute value first makes the result
    // independent of the current facing: with x scale -2, a rival to the right gives 2 and one to
    // the left gives -2.
    transform().setLocalScale({std::abs(s.x) * (behind ? -1.0f : 1.0f), s.y});
    UsingSkill = true;
    anim()->play(skillState);
    if (StickmanStartGenerator* generator = startGenerator.get()) {
        // On the body generator, so the skill still lands and ends when the archer's own routines stop.
        eng::Ref<StickmanArcherController> self(*this);
        // Both delays count from the skill's start. With `SkillApplyTime` 0.4 and a 1.2 second
        // clip, the effect lands at 0.4 and `endSkill` runs at 1.2.
        generator->startRoutine(UniGOFunc::delayRoutine(
            [self] {
                if (self) self->ApplySkill();
            },
            SkillApplyTime));
        const eng::AnimationState* skill = anim()->state(skillState);
        generator->startRoutine(UniGOFunc::delayRoutine(
            [self] {
                if (self) self->endSkill();
            },
            skill ? skill->length() : 0));
    }
    OnUseSkill.raise();
    return true;
}

void StickmanArcherController::endSkill() {
    // The flag must be cleared before `UpdateWeapon`, which would otherwise show the skill weapon
    // again instead of the variant in `weaponID`. On an archer that died meanwhile, the closing
    // `idle` does nothing.
    SpecialWeapon = false;
    UsingSkill = false;
    UpdateWeapon();
    idle();
}

void StickmanArcherController::ApplySkill() {
    // Replaces a rival that died since the skill began, so listeners of `OnApplySkill` find a live
    // one if any is left.
    updateRival(false);
    OnApplySkill.raise();
}

int StickmanArcherController::randomSign() { return eng::Random::range(0, 100) % 2 == 0 ? 1 : -1; }

// ---- weapons ----

void StickmanArcherController::UpdateWeapon() {
    // The body comes first, because the weapon parts switched below are searched for among the
    // body's descendants.
    SetSpecialControllableSkill(SpecialControllableSkill);
    if (SpecialWeapon) {
        // Group 1 holds the skill weapon. `arrowPosition` is not rebuilt on this path, so the set
        // stays as the last `setWeapon` left it.
        SetRegisterWeapon(1);
        return;
    }
    setWeapon(weaponID);
}

void StickmanArcherController::setSpecialWeapon(bool special) {
    SpecialWeapon = special;
    UpdateWeapon();
}

void StickmanArcherController::SetRegisterWeapon(int id) {
    // Inactive groups are included in the search; a group hidden earlier could not be shown again
    // otherwise.
    for (WeaponRegister* r : gameObject().descendants<WeaponRegister>(true)) r->gameObject().setActive(r->Identity == id);
}

void StickmanArcherController::setWeapon(int id) {
    SetRegisterWeapon(0);
    std::vector<WeaponIdentifier*> identifiers = gameObject().descendants<WeaponIdentifier>(true);
    // Without variants there is nothing to choose from, and the anchor set is left untouched.
    if (identifiers.empty()) return;
    // The first part's variant is the fallback for an unknown id. With parts 0, 0 and 1, asking
    // for 1 shows the last part, while asking for 2 shows both parts of variant 0.
    int shown = identifiers.front()->identifier;
    if (std::any_of(identifiers.begin(), identifiers.end(), [id](WeaponIdentifier* w) { return w->identifier == id; }))
        shown = id;
    for (WeaponIdentifier* w : identifiers) w->gameObject().setActive(w->identifier == shown);
    arrowPosition.clear();
    // Only active anchors are collected, which leaves out those of the variants just hidden. The
    // switching above must therefore come first.
    for (WeaponGenerator* anchor : gameObject().descendants<WeaponGenerator>(false))
        if (!anchor->Destroyed) arrowPosition.emplace_back(*anchor);
}

void StickmanArcherController::SetSpecialControllableSkill(bool IsControllableSkill) {
    // Compares with the body actually worn, so the repeated calls from `UpdateWeapon` cost nothing
    // unless the wish has changed.
    if (IsControllableSkill == CurrentSpecialControllableSkill_) return;
    const std::string& name = IsControllableSkill ? SkillStickmanTemplate : StickmanTemplate;
    const eng::GameObject* source = name.empty() || !eng::Resources::templateExists(name)
                                        ? nullptr
                                        : eng::Resources::loadTemplate(name);
    const StickmanArcherCharacter* sourceCharacter = source ? source->get<StickmanArcherCharacter>() : nullptr;
    StickmanArcherCharacter* character = parentCharacter.get();
    if (!sourceCharacter || !character) {
        eng::log::error(fmt::format("{}: no fighter template \"{}\" to swap the body with; keeping it", describe(), name));
        return;
    }
    StickmanWeaponUpdateFunction::SetWeapon(*character, *sourceCharacter);
    // Recorded only after a swap. When the template or the character is missing the old value
    // stays, so the next `UpdateWeapon` tries again.
    CurrentSpecialControllableSkill_ = IsControllableSkill;
}

}  // namespace game
