#include "game/combat/body/StickmanRagdoll.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animation.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/RatioFitter.hpp"
#include "game/combat/body/FuncHingeJoints.hpp"
#include "game/combat/body/StickmanDieAnimation.hpp"
#include "game/combat/body/StickmanStartGenerator.hpp"
#include "game/combat/fighter/WeaponRegister.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

namespace {
/// The pose a dead body's clip stops in.
constexpr const char* kIdleState = "Idle";
/// Game seconds the idle pose is held before the clip player goes off.
constexpr float kAnimationStopDelay = 0.02f;
/// Least radius of gyration of a corpse's part, world units. The small hand node that both arms
/// hang from would otherwise turn with almost no inertia between two long limbs: the solver cannot
/// hold its limits, and the corpse jitters on the ground instead of coming to rest.
constexpr float kMinGyrationRadius = 8;
/// Friction in a corpse's joints: the torque a motor holding the joint still may use, as the torque
/// of the bone's weight at this many world units. Without it a dangling limb swings on for many
/// seconds like a frictionless pendulum; a few units only damp small swings, not the fall.
constexpr float kJointFrictionArm = 2;
}  // namespace

void StickmanRagdoll::pinRects(eng::GameObject& root) {
    struct Pin {
        eng::RectTransform* rect;
        eng::Vec3 position;
        eng::Vec2 size;
    };
    std::vector<Pin> pins;
    for (eng::Transform* t : root.selfOrDescendants<eng::Transform>(true))
        if (auto* r = dynamic_cast<eng::RectTransform*>(t)) pins.push_back({r, r->position(), r->size()});
    for (const Pin& p : pins) {
        p.rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        p.rect->setSizeDelta(p.size);
        p.rect->setPosition(p.position);
    }
}

void StickmanRagdoll::restWeapons(eng::GameObject& archer) {
    std::vector<eng::Collider2D*> weapon, body;
    for (WeaponRegister* group : archer.descendants<WeaponRegister>())
        for (eng::Collider2D* c : group->gameObject().selfOrDescendants<eng::Collider2D>())
            // A part flung away at death (or about to go) takes its shape with it.
            if (!c->enabled() && !c->pendingDestroy()) weapon.push_back(c);
    if (weapon.empty()) return;
    for (eng::Collider2D* c : archer.descendants<eng::Collider2D>())
        if (std::find(weapon.begin(), weapon.end(), c) == weapon.end()) body.push_back(c);
    // The weapon is part of its hand now, which must not push against the arm it hangs from.
    for (eng::Collider2D* w : weapon) {
        for (eng::Collider2D* b : body) eng::Physics2D::ignoreCollision(*w, *b);
        w->setMaterial(kMaterial);
        w->setEnabled(true);
    }
}

void StickmanRagdoll::becomeRagdoll(eng::GameObject& archer, eng::Collider2D* hit, eng::Vec2 force,
                                    float stickmanMass) {
    for (eng::Collider2D* c : archer.descendants<eng::Collider2D>(true)) c->setMaterial(kMaterial);

    if (auto* generator = archer.get<StickmanStartGenerator>()) {
        for (eng::RatioFitter* f : archer.selfOrDescendants<eng::RatioFitter>(true)) eng::destroy(f);
        pinRects(archer);
        generator->beStatic(false);
        generator->enableJoints(true);
        generator->resetHingeJoint2D();
        for (eng::FixedJoint2D* j : archer.descendants<eng::FixedJoint2D>(true)) j->setAutoConfigureConnectedAnchor(false);
    } else if (const eng::GameObject* reference = eng::Resources::loadTemplate(kReferenceBody)) {
        FuncHingeJoints::addJointsContent(*reference, archer, stickmanMass, true);
    }

    FuncHingeJoints::RigibodyApart(archer);
    float weight = eng::Physics2D::gravity().length();
    for (eng::Rigidbody2D* b : archer.descendants<eng::Rigidbody2D>())
        b->setMinInertia(b->mass() * kMinGyrationRadius * kMinGyrationRadius);
    for (eng::HingeJoint2D* h : archer.descendants<eng::HingeJoint2D>()) {
        if (!h->enabled() || h->useMotor()) continue;
        eng::Rigidbody2D* b = h->attachedRigidbody();
        if (!b) continue;
        h->setMotor({0, b->mass() * weight * kJointFrictionArm});
        h->setUseMotor(true);
    }

    if (auto* anim = archer.get<eng::Animation>()) {
        if (eng::AnimationState* idle = anim->state(kIdleState)) {
            idle->speed = 0;
            idle->setNormalizedTime(0);
            anim->play(kIdleState);
        }
        eng::Ref<eng::Animation> player(anim);
        anim->startRoutine(UniGOFunc::delayRoutine(
            [player] {
                if (player) player->setEnabled(false);
            },
            kAnimationStopDelay));
    }

    int corpse = eng::Layers::number(kCorpseLayer);
    if (corpse < 0)
        eng::log::error(fmt::format("no layer \"{}\": {} keeps its layers", kCorpseLayer, archer.path()));
    else
        for (eng::GameObject* o : archer.allDescendants()) o->setLayer(corpse);

    restWeapons(archer);

    if (auto* die = archer.get<StickmanDieAnimation>())
        die->Animate(hit, force);
    else if (eng::Rigidbody2D* body = hit ? hit->attachedRigidbody() : nullptr)
        body->addImpulse(force);
}

}  // namespace game
