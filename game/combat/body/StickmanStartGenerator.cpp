/*
 * Prepares a jointed body when it wakes and later switches it between held and freely moving
 * states. Waking records the descendants, stores their hinge settings as the "normal" aspect, fits
 * capsules, stops the colliders from hitting each other and moves the hinge limits by the image
 * angles. Most later operations walk that recorded list, skipping objects that have since been
 * destroyed, so objects added after waking are not reached by them. Aspects are named sets of
 * hinge snapshots that can be put back on the body by name.
 */
#include "game/combat/body/StickmanStartGenerator.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/body/BoneNames.hpp"
#include "game/combat/body/CapsuleColliderFitter.hpp"

namespace game {

void StickmanStartGenerator::awake() {
    childs.clear();
    for (eng::GameObject* o : gameObject().allDescendants()) childs.emplace_back(o);
    std::vector<eng::GameObject*> all = liveChilds();
    // This must come before updateJointLitmit: the snapshot adds the image angle itself, so taking
    // it from limits already moved would count the angle twice.
    aspects.emplace("normal", JointUtility::getAllJoint(all, colliderName));
    // Capsules are added before the colliders are gathered, so the new ones are also listed and
    // ignored by the others.
    for (eng::GameObject* o : all)
        if (o->name() == colliderName) addCapsuleCollider(*o);
    colliders.clear();
    std::vector<eng::Collider2D*> found;
    for (eng::GameObject* o : all)
        for (eng::Collider2D* c : o->getAll<eng::Collider2D>()) {
            colliders.emplace_back(c);
            found.push_back(c);
        }
    ignoreAllCollider(found);
    updateJointLitmit();
}

std::vector<eng::GameObject*> StickmanStartGenerator::liveChilds() const {
    std::vector<eng::GameObject*> out;
    for (const auto& c : childs)
        if (c) out.push_back(c.get());
    return out;
}

void StickmanStartGenerator::addCapsuleCollider(eng::GameObject& node) {
    auto* capsule = node.get<eng::CapsuleCollider2D>();
    // A node that already has a collider of another shape keeps it and gets no capsule. An
    // existing capsule is refitted to the rect, and without a rect it keeps its size.
    if (!capsule && node.get<eng::Collider2D>()) return;
    if (!capsule) capsule = &node.add<eng::CapsuleCollider2D>();
    if (auto* rect = node.rectTransform())
        CapsuleColliderFitter::fitCapsule(*capsule, rect->rect(), CapsuleColliderFitter::Axis::Horizontal);
}

namespace {
/// Whether the collider's object and every ancestor are active themselves. While a new body wakes,
/// the objects below the one waking are not yet marked active in the hierarchy, though they will be.
bool activeUpTheTree(const eng::Collider2D& c) {
    for (const eng::GameObject* o = &c.gameObject(); o; o = o->parent())
        if (!o->activeSelf()) return false;
    return c.enabled();
}
}  // namespace

void StickmanStartGenerator::ignoreAllCollider(std::span<eng::Collider2D* const> list) {
    auto active = activeUpTheTree;
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (active(*list[i]) && active(*list[j])) eng::Physics2D::ignoreCollision(*list[i], *list[j]);
}

void StickmanStartGenerator::enableJoints(bool enable) {
    for (eng::GameObject* o : liveChilds()) {
        auto* body = o->get<eng::Rigidbody2D>();
        // Objects without a body are skipped whole, so a joint on one of them keeps its state.
        if (!body) continue;
        body->setConstraints(enable ? eng::BodyConstraints::None : eng::BodyConstraints::FreezeAll);
        if (auto* joint = o->get<eng::Joint2D>()) joint->setEnabled(enable);
    }
}

void StickmanStartGenerator::beStatic(bool isStatic) {
    for (eng::Rigidbody2D* b : gameObject().selfOrDescendants<eng::Rigidbody2D>(true))
        b->setBodyType(isStatic ? eng::BodyType::Static : eng::BodyType::Dynamic);
}

void StickmanStartGenerator::resetHingeJoint2D() {
    bool leftFacing = transform().lossyScale().x < 0;
    for (eng::HingeJoint2D* old : gameObject().descendants<eng::HingeJoint2D>(true)) {
        // The mirroring has to precede the copy, which takes over these limits: -30 and 60 become
        // -60 and 30. Negating alone would leave the minimum above the maximum.
        if (leftFacing) old->setLimits({-old->limits().max, -old->limits().min});
        // A copy takes every setting; made now, its rest pose is the pose the fighter died in.
        auto& fresh = static_cast<eng::HingeJoint2D&>(old->gameObject().addCopy(*old));
        fresh.setAutoConfigureConnectedAnchor(false);
        fresh.setBreakForce(JointUtility::outInfinity(old->breakForce()));
        fresh.setBreakTorque(JointUtility::outInfinity(old->breakTorque()));
        // The old hinge is switched off first, so it cannot pull against its replacement for as
        // long as it still exists.
        old->setEnabled(false);
        eng::destroy(old);
    }
}

void StickmanStartGenerator::updateJointLitmit() {
    // The shift is relative, so it may run only once: limits of -20 and 50 with an angle of 15
    // become -5 and 65, and a second run would make them 10 and 80.
    if (limitUpdated) return;
    for (eng::GameObject* o : liveChilds()) {
        auto* hinge = o->get<eng::HingeJoint2D>();
        eng::GameObject* image = hinge ? o->child(colliderName) : nullptr;
        if (!image) continue;
        float rest = eng::angles::wrapSigned(image->transform().localAngle());
        hinge->setLimits({hinge->limits().min + rest, hinge->limits().max + rest});
    }
    limitUpdated = true;
}

void StickmanStartGenerator::flipJointLitmit() {
    for (eng::GameObject* o : liveChilds())
        if (auto* hinge = o->get<eng::HingeJoint2D>()) hinge->setLimits({-hinge->limits().max, -hinge->limits().min});
    // After a flip, updateJointLitmit no longer adds the image angles. Flipping a second time
    // restores the former limits.
    limitUpdated = true;
}

// The previous limits are overwritten, not saved; applying the "normal" aspect brings back those
// stored at waking. The limit switch is left alone, so hinges with limits off are not held by
// this.
void StickmanStartGenerator::freeze() {
    for (eng::GameObject* o : liveChilds())
        if (auto* hinge = o->get<eng::HingeJoint2D>()) hinge->setLimits({0, 0});
}

void StickmanStartGenerator::addAspect(std::string name, std::vector<JointUtility::StickmanJoint> snapshots) {
    // The first set stored under a name stays, including "normal" from awake.
    if (aspects.contains(name)) {
        eng::log::error(fmt::format("Aspect \"{}\" already added at addAspect", name));
        return;
    }
    aspects.emplace(std::move(name), std::move(snapshots));
}

void StickmanStartGenerator::addAspect(std::string name, const eng::GameObject& object) {
    std::vector<eng::GameObject*> all = object.allDescendants();
    // Passing colliderName puts the image angles into the stored limits, so they match hinges that
    // updateJointLitmit has already moved and can be applied without a further shift.
    addAspect(std::move(name), JointUtility::getAllJoint(all, colliderName));
}

bool StickmanStartGenerator::applyAspect(std::string_view name) {
    auto it = aspects.find(name);
    if (it == aspects.end()) {
        eng::log::error("Wrong Aspect \"name\" at applyAspect");
        return false;
    }
    // Only hinges with a snapshot of their name change; the rest keep what an earlier aspect gave
    // them.
    JointUtility::applyJoints(gameObject(), it->second);
    return true;
}

std::vector<eng::GameObject*> StickmanStartGenerator::getAllChildByName(std::span<eng::GameObject* const> list,
                                                                        std::string_view name, bool allCorrect) {
    std::vector<eng::GameObject*> out;
    // With `allCorrect` the whole name must match, including case. Otherwise a part is enough, so
    // "arm" also finds "LeftArm".
    for (eng::GameObject* o : list)
        if (o && (allCorrect ? o->name() == name : BoneNames::containsIgnoringCase(o->name(), name))) out.push_back(o);
    return out;
}

}  // namespace game
