/*
 * Welds two bodies at their current relative angle, rigidly or with angular spring; each setter
 * rebuilds the joint, so the angle held is retaken at that moment.
 */
#include "engine/physics/FixedJoint2D.hpp"

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/physics/internal/PhysicsWorld.hpp"

namespace eng {

void FixedJoint2D::setFrequency(float hz) {
    frequency_ = hz;
    rebuild();
}

void FixedJoint2D::setDampingRatio(float ratio) {
    damping_ = ratio;
    rebuild();
}

b2Joint* FixedJoint2D::makeJoint(b2Body& a, b2Body& b, Vec2 anchorA, Vec2 anchorB) {
    b2WeldJointDef def;
    fillCommon(def, a, b);
    def.localAnchorA = {anchorA.x, anchorA.y};
    def.localAnchorB = {anchorB.x, anchorB.y};
    def.referenceAngle = b.GetAngle() - a.GetAngle();
    // At frequency 0 stiffness and damping stay zero, which Box2D treats as a rigid weld.
    if (frequency_ > 0) b2AngularStiffness(def.stiffness, def.damping, frequency_, damping_, &a, &b);
    return world()->box2d().CreateJoint(&def);
}

}  // namespace eng
