#pragma once
// A weld joint: the two bodies keep their relative pose, rigidly or as a spring.
#include "engine/physics/Joint2D.hpp"

namespace eng {

/// Welds two bodies at their pose when the Box2D joint is made.
class FixedJoint2D : public Cloneable<FixedJoint2D, Joint2D> {
public:
    /// Angular spring frequency in Hz; 0 is rigid.
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    /// Damping ratio of the spring (0 none, 1 critical).
    float dampingRatio() const { return damping_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* makeJoint(b2Body& a, b2Body& b, Vec2 anchorA, Vec2 anchorB) override;

private:
    float frequency_ = 0;
    float damping_ = 0;
};

}  // namespace eng
