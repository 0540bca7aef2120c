#pragma once
// The base of every joint: a constraint between the object's body and a connected body (or the world).
#include <limits>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class b2Body;
class b2Joint;
struct b2JointDef;

namespace eng {

class Rigidbody2D;
namespace detail {
class PhysicsWorld;
}

/// A joint on an object with a Rigidbody2D. Its Box2D joint exists while the component is enabled on
/// an active object and both bodies exist; disabling and enabling again makes a fresh one (new
/// reference pose). A joint whose reaction passes a break limit after a step is removed: its object's
/// components get `onJointBreak`, then the component is destroyed.
class Joint2D : public Component {
public:
    Joint2D() = default;
    Joint2D(const Joint2D& other);
    ~Joint2D() override;

    /// The body at the other end; none means the world.
    Rigidbody2D* connectedBody() const;
    void setConnectedBody(Rigidbody2D* body);
    /// Anchor in the object's local space (its scale and mirror apply).
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// Anchor in the connected object's local space (world space when connected to the world).
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 anchor);
    /// Computes the connected anchor so that both anchors coincide when the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool on);
    /// Whether the two bodies still collide with each other.
    bool enableCollision() const { return collideConnected_; }
    void setEnableCollision(bool on);
    /// Reaction force (world units) above which it breaks; infinity never breaks.
    float breakForce() const { return breakForce_; }
    void setBreakForce(float force) { breakForce_ = force; }
    /// Reaction torque above which it breaks; infinity never breaks.
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float torque) { breakTorque_ = torque; }

    /// The body on this object, or null.
    Rigidbody2D* attachedRigidbody() const;
    /// Whether the Box2D joint exists now.
    bool inSimulation() const { return joint_ != nullptr; }
    /// Reaction force of the last step, in world units.
    Vec2 reactionForce() const;
    /// Reaction torque of the last step, in world units.
    float reactionTorque() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroyRequested() override;

protected:
    /// Builds the Box2D joint between bodies a (own) and b (connected, or the world's anchor body),
    /// with the anchors in the bodies' frames, in metres.
    virtual b2Joint* makeJoint(b2Body& a, b2Body& b, Vec2 anchorA, Vec2 anchorB) = 0;
    /// Sets the bodies, collide-connected and the link back to this component on a definition.
    void fillCommon(b2JointDef& def, b2Body& a, b2Body& b) const;
    /// The world it lives in, or null.
    detail::PhysicsWorld* world() const { return world_; }
    /// The live Box2D joint, or null.
    b2Joint* joint() const { return joint_; }
    /// Makes the Box2D joint again (after a change that needs a new one).
    void rebuild();

private:
    friend class detail::PhysicsWorld;

    /// Makes the Box2D joint when both bodies exist; returns whether it exists.
    bool tryCreate();
    void release();
    /// The world is going: drop the Box2D pointers without touching them.
    void forgetWorld();
    /// Whether its reaction passed a limit in the last step (dt in seconds).
    bool overLimit(float dt) const;

    Ref<Rigidbody2D> connected_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool collideConnected_ = false;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();

    detail::PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool broken_ = false;
};

}  // namespace eng
