#pragma once
// A pin joint: the two bodies share a point and turn about it, within optional limits and motor.
#include "engine/physics/Joint2D.hpp"

namespace eng {

/// Angle limits in degrees, relative to the pose at creation.
struct JointAngleLimits {
    float min = 0;  ///< lowest angle
    float max = 0;  ///< highest angle
};

/// A motor driving the joint angle.
struct JointMotor {
    float speed = 0;           ///< target speed in degrees/s
    float maxTorque = 10000;   ///< strongest torque it may apply (world units)
};

/// A revolute joint. Its angle is the connected body's visual angle minus this body's, minus the
/// reference angle taken when the Box2D joint is made: mirrored bodies see mirrored angles.
class HingeJoint2D : public Cloneable<HingeJoint2D, Joint2D> {
public:
    /// Whether the limits apply.
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointAngleLimits limits() const { return limits_; }
    /// Sets the limits; min above max is swapped with a warning.
    void setLimits(JointAngleLimits limits);
    /// Whether the motor drives the joint.
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor motor() const { return motor_; }
    void setMotor(JointMotor motor);

    /// Connected angle minus own angle at creation, in degrees (0 without a live joint).
    float referenceAngle() const;
    /// Current joint angle in degrees (0 without a live joint).
    float jointAngle() const;
    /// Current joint speed in degrees/s (0 without a live joint).
    float jointSpeed() const;

protected:
    b2Joint* makeJoint(b2Body& a, b2Body& b, Vec2 anchorA, Vec2 anchorB) override;

private:
    void applyLimitsAndMotor();

    bool useLimits_ = false;
    JointAngleLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace eng
