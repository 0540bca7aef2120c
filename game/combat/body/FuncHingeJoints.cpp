/*
 * Rebuilds or retunes one body's physics from another's by pairing objects through their names.
 * addJointsContent walks the reference's hinges, finds both ends in the destination with
 * getTransformByName, adds the bodies those ends lack, then hands each new hinge to
 * copyHingeJointContent. The two list-to-list copies instead pair hinges or bodies that already
 * exist, comparing names with exact case. No state is kept between calls; the returned
 * JointedInformation is the record of what was added.
 */
#include "game/combat/body/FuncHingeJoints.hpp"

#include <cmath>

#include "engine/core/Objects.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/combat/body/BoneNames.hpp"

namespace game {

// Joints go before the bodies they connect; with both lists emptied, a second call has nothing to
// destroy.
void FuncHingeJoints::JointedInformation::Destroy() {
    for (auto& j : joints) eng::destroy(j.get());
    for (auto& b : rigidbodies) eng::destroy(b.get());
    joints.clear();
    rigidbodies.clear();
}

FuncHingeJoints::JointedInformation FuncHingeJoints::addJointsContent(const eng::GameObject& origin,
                                                                      eng::GameObject& destination, float Mass,
                                                                      bool accretionLimits) {
    JointedInformation info;
    std::vector<eng::Transform*> targets;
    for (eng::Transform* t : destination.descendants<eng::Transform>()) targets.push_back(t);

    struct Pair {
        const eng::HingeJoint2D* reference;
        eng::GameObject* a;  // takes the hinge
        eng::GameObject* b;  // its connected body
    };
    std::vector<Pair> pairs;
    // A body already on the target is kept and not recorded, so Destroy spares it and the mass
    // scaling below passes over it.
    auto bodyFor = [&](eng::GameObject& target, const eng::Rigidbody2D* reference) {
        if (target.get<eng::Rigidbody2D>()) return;
        auto& body = target.add<eng::Rigidbody2D>();
        if (reference) copyRigidbodyContent(*reference, body);
        info.rigidbodies.emplace_back(body);
    };
    for (const eng::HingeJoint2D* reference : origin.descendants<eng::HingeJoint2D>()) {
        const eng::Rigidbody2D* connected = reference->connectedBody();
        // A hinge without a connected body, or with an end whose name the destination lacks, is
        // skipped silently.
        if (!connected) continue;
        eng::Transform* a = getTransformByName(reference->gameObject().name(), targets);
        eng::Transform* b = getTransformByName(connected->gameObject().name(), targets);
        if (!a || !b) continue;
        bodyFor(b->gameObject(), connected);
        bodyFor(a->gameObject(), reference->gameObject().get<eng::Rigidbody2D>());
        pairs.push_back({reference, &a->gameObject(), &b->gameObject()});
    }

    // Scaling keeps the ratios: new masses 2 and 6 with a Mass of 4 become 1 and 3. A total of
    // zero leaves them alone.
    float total = 0;
    for (auto& b : info.rigidbodies) total += b->mass();
    if (total > 0)
        for (auto& b : info.rigidbodies) b->setMass(b->mass() * Mass / total);

    for (const Pair& p : pairs) {
        auto& hinge = p.a->add<eng::HingeJoint2D>();
        // Must precede copyHingeJointContent, which reads the connected body for the rest angle.
        hinge.setConnectedBody(p.b->get<eng::Rigidbody2D>());
        copyHingeJointContent(*p.reference, hinge, accretionLimits);
        info.joints.emplace_back(hinge);
    }
    return info;
}

void FuncHingeJoints::copyHingeJointContent(const eng::HingeJoint2D& from, eng::HingeJoint2D& to,
                                            bool accretionLimits) {
    to.setEnableCollision(from.enableCollision());
    to.setAutoConfigureConnectedAnchor(false);
    to.setConnectedAnchor(from.connectedAnchor());
    if (eng::Rigidbody2D* connected = to.connectedBody()) {
        eng::Vec2 world = connected->transform().transformPoint(to.anchor());
        to.setAnchor(to.transform().inverseTransformPoint(world));
    }
    to.setMotor(from.motor());
    to.setUseMotor(from.useMotor());

    auto restAngle = [](const eng::HingeJoint2D& j) {
        const eng::Rigidbody2D* c = j.connectedBody();
        return (c ? c->transform().eulerZ() : 0.0f) - j.transform().eulerZ();
    };
    float dFrom = restAngle(from);
    float dTo = restAngle(to);
    // A mirrored bone turns the other way, so its angle is compared in the reference's sense and
    // the limits are flipped back at the end.
    if (to.transform().lossyScale().x < 0) dTo = -dTo;
    // Wrapped into -180 (excluded) to 180, so full turns do not count: rest angles 10 and 350
    // differ by 340, which becomes -20, and limits of -30 to 30 shift to -10 to 50.
    float w = std::fmod(dTo - dFrom, 360.0f);
    if (w >= 180) w -= 360;
    if (w <= -180) w += 360;

    eng::JointAngleLimits limits{from.limits().min - w, from.limits().max - w};
    // Widens only, towards zero: 10 to 40 becomes 0 to 40, while -10 to 50 stays.
    if (accretionLimits) {
        limits.min = std::min(limits.min, 0.0f);
        limits.max = std::max(limits.max, 0.0f);
    }
    // Negating also swaps the ends, keeping min below max: -10 to 50 becomes -50 to 10.
    if (to.transform().lossyScale().x < 0) limits = {-limits.max, -limits.min};
    to.setLimits(limits);
    to.setUseLimits(from.useLimits());
}

void FuncHingeJoints::copyHingeJointsContent(std::span<eng::HingeJoint2D* const> fromJoints,
                                             std::span<eng::HingeJoint2D* const> toJoints, bool accretionLimits) {
    auto connectedName = [](const eng::HingeJoint2D& j) {
        const eng::Rigidbody2D* c = j.connectedBody();
        return c ? c->gameObject().name() : std::string();
    };
    // A matched target is not used up, so two sources with the same names write to the same hinge
    // and the later one wins.
    for (eng::HingeJoint2D* from : fromJoints)
        for (eng::HingeJoint2D* to : toJoints)
            if (to->gameObject().name() == from->gameObject().name() && connectedName(*to) == connectedName(*from)) {
                copyHingeJointContent(*from, *to, accretionLimits);
                break;
            }
}

void FuncHingeJoints::copyRigidbodyContent(const eng::Rigidbody2D& origin, eng::Rigidbody2D& destination) {
    destination.setLinearDrag(origin.linearDrag());
    destination.setMass(origin.mass());
    destination.setAngularDrag(origin.angularDrag());
    destination.setGravityScale(origin.gravityScale());
}

void FuncHingeJoints::copyRigidbodyDrag(const eng::Rigidbody2D& from, eng::Rigidbody2D& to, bool scalebyMass) {
    // With masses 2 (to) and 4 (from), a drag of 0.5 arrives as 0.25.
    float factor = scalebyMass ? to.mass() / from.mass() : 1;
    to.setLinearDrag(factor * from.linearDrag());
    to.setAngularDrag(factor * from.angularDrag());
}

void FuncHingeJoints::copyRigidbodysDrag(std::span<eng::Rigidbody2D* const> from,
                                         std::span<eng::Rigidbody2D* const> to, bool scalebyMass) {
    for (eng::Rigidbody2D* f : from)
        for (eng::Rigidbody2D* t : to)
            if (t->gameObject().name() == f->gameObject().name()) {
                copyRigidbodyDrag(*f, *t, scalebyMass);
                break;
            }
}

eng::Transform* FuncHingeJoints::getTransformByName(std::string_view name, std::span<eng::Transform* const> list) {
    return Find(list, [name](const eng::Transform& t) {
        return BoneNames::equalsIgnoringCase(t.gameObject().name(), name);
    });
}

// Bodies are chosen before the first reparenting changes the tree. Static, kinematic or
// unsimulated ones stay where they are.
void FuncHingeJoints::RigibodyApart(eng::GameObject& BodyParent) {
    std::vector<eng::Rigidbody2D*> loose;
    for (eng::Rigidbody2D* b : BodyParent.descendants<eng::Rigidbody2D>())
        if (b->simulated() && b->bodyType() == eng::BodyType::Dynamic) loose.push_back(b);
    for (eng::Rigidbody2D* b : loose) b->gameObject().setParent(&BodyParent, true);
}

// Visits each unordered pair once, so 4 colliders take 6 calls; a collider added later needs
// another call.
void FuncHingeJoints::IgnoreColliderAll(eng::GameObject& root) {
    std::vector<eng::Collider2D*> all = root.descendants<eng::Collider2D>();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) eng::Physics2D::ignoreCollision(*all[i], *all[j]);
}

}  // namespace game
