/*
 * Pins two bodies at a shared point and converts between the degrees used here and Box2D's
 * radians. Settings are stored first and then pushed to the live joint if there is one; otherwise
 * makeJoint reads them when the joint is next built.
 */
#include "engine/physics/HingeJoint2D.hpp"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"
#include "engine/physics/internal/Units.hpp"

namespace eng {

namespace {
b2RevoluteJoint* revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    applyLimitsAndMotor();
}

void HingeJoint2D::setLimits(JointAngleLimits limits) {
    if (limits.min > limits.max) {
        // Box2D asserts that lower is not above upper, so 30..-30 is stored as -30..30 before it
        // reaches the joint.
        log::warn(fmt::format("{}: limits {}..{} swapped (min above max)", describe(), limits.min, limits.max));
        std::swap(limits.min, limits.max);
    }
    limits_ = limits;
    applyLimitsAndMotor();
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    applyLimitsAndMotor();
}

void HingeJoint2D::setMotor(JointMotor motor) {
    motor_ = motor;
    applyLimitsAndMotor();
}

float HingeJoint2D::referenceAngle() const {
    // Wrapped because body angles accumulate over full turns; jointAngle is left unwrapped, so it
    // can pass 360.
    return joint() ? angles::wrapSigned(revolute(joint())->GetReferenceAngle() * kRadToDeg) : 0;
}

float HingeJoint2D::jointAngle() const { return joint() ? revolute(joint())->GetJointAngle() * kRadToDeg : 0; }
float HingeJoint2D::jointSpeed() const { return joint() ? revolute(joint())->GetJointSpeed() * kRadToDeg : 0; }

b2Joint* HingeJoint2D::makeJoint(b2Body& a, b2Body& b, Vec2 anchorA, Vec2 anchorB) {
    b2RevoluteJointDef def;
    fillCommon(def, a, b);
    def.localAnchorA = {anchorA.x, anchorA.y};
    def.localAnchorB = {anchorB.x, anchorB.y};
    // Box2D's joint angle is angle(B) - angle(A) - reference: zero at creation.
    def.referenceAngle = b.GetAngle() - a.GetAngle();
    // Limits count from the reference angle: with A at 30 and B at 75 degrees the reference is 45,
    // and B turning to 95 reads as 20.
    def.enableLimit = useLimits_;
    def.lowerAngle = limits_.min * kDegToRad;
    def.upperAngle = limits_.max * kDegToRad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.speed * kDegToRad;
    def.maxMotorTorque = detail::torqueToB2(motor_.maxTorque);
    return world()->box2d().CreateJoint(&def);
}

// Edits the joint in place instead of calling rebuild, which would take a new reference angle and
// shift what the limits mean.
void HingeJoint2D::applyLimitsAndMotor() {
    b2RevoluteJoint* j = revolute(joint());
    if (!j) return;
    j->EnableLimit(useLimits_);
    j->SetLimits(limits_.min * kDegToRad, limits_.max * kDegToRad);
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.speed * kDegToRad);
    j->SetMaxMotorTorque(detail::torqueToB2(motor_.maxTorque));
}

}  // namespace eng
