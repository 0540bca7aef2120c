#pragma once
// A simulated body: the object's pose is driven by physics (dynamic) or drives it (static, kinematic).
#include <box2d/b2_math.h>

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MoveList.hpp"
#include "engine/physics/internal/VisualFrame.hpp"

class b2Body;

namespace eng {

namespace detail {
class PhysicsWorld;
struct PoseWrite;
}  // namespace detail

/// How a body moves.
enum class BodyType {
    Dynamic,    ///< moved by forces, gravity and contacts
    Kinematic,  ///< moved by its velocity only, pushes dynamic bodies
    Static,     ///< never moves by itself; follows its transform
};

/// Movement locks. Only none, rotation and all are supported; other mixes are logged and ignored.
enum class BodyConstraints : std::uint8_t {
    None = 0,             ///< free
    FreezePositionX = 1,  ///< (unsupported alone)
    FreezePositionY = 2,  ///< (unsupported alone)
    FreezeRotation = 4,   ///< keeps its angle
    FreezeAll = 7,        ///< a dynamic body held still (kinematic at zero velocity) until released
};

/// The settings of a body, kept while no Box2D body exists (inactive objects, templates).
struct BodySettings {
    BodyType type = BodyType::Dynamic;  ///< how it moves
    bool simulated = true;              ///< off: no contacts, no queries, no motion
    bool useAutoMass = false;           ///< mass from the colliders' areas
    float mass = 1;                     ///< explicit mass (when not automatic)
    float minInertia = 0;               ///< least rotational inertia, kg unit^2 (0: the shapes')
    float linearDrag = 0;               ///< linear damping
    float angularDrag = 0.05f;          ///< angular damping
    float gravityScale = 1;             ///< multiplier of the world gravity
    bool bullet = false;                ///< continuous collision against dynamic bodies too
    BodyConstraints constraints = BodyConstraints::None;  ///< movement locks
    std::string material;       ///< material of its colliders without one ("" = default)
    Vec2 velocity;              ///< starting velocity, units/s
    float angularVelocity = 0;  ///< starting angular velocity, deg/s
};

/// A rigid body on its object. Its Box2D body exists while the component is enabled on an object
/// active in a scene; colliders on the object and below (without a nearer body) belong to it.
class Rigidbody2D : public Cloneable<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    /// The body's settings as they stand.
    const BodySettings& settings() const { return settings_; }

    BodyType bodyType() const { return settings_.type; }
    void setBodyType(BodyType type);
    /// Off takes the body and its colliders out of contacts and queries; on again takes the pose of
    /// the transform.
    bool simulated() const { return settings_.simulated; }
    void setSimulated(bool on);

    /// Mass in kg (the automatic one when `useAutoMass`).
    float mass() const;
    /// Sets an explicit mass (turns automatic mass off); rotational inertia scales with it.
    void setMass(float mass);
    bool useAutoMass() const { return settings_.useAutoMass; }
    void setUseAutoMass(bool on);
    /// Least rotational inertia about the centre of mass, in kg unit^2: a body whose shapes give less
    /// (a small part between long limbs) turns as if this heavy; 0 leaves the shapes' inertia.
    float minInertia() const { return settings_.minInertia; }
    void setMinInertia(float inertia);

    float linearDrag() const { return settings_.linearDrag; }
    void setLinearDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void setAngularDrag(float drag);
    float gravityScale() const { return settings_.gravityScale; }
    void setGravityScale(float scale);
    bool isBullet() const { return settings_.bullet; }
    void setBullet(bool on);
    BodyConstraints constraints() const { return settings_.constraints; }
    void setConstraints(BodyConstraints constraints);
    /// Whether the angle is locked (FreezeRotation or FreezeAll).
    bool freezeRotation() const;
    void setFreezeRotation(bool on);
    /// Name of the material its colliders use when they name none.
    const std::string& material() const { return settings_.material; }
    void setMaterial(std::string name);

    /// Linear velocity in units/s.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Angular velocity in degrees/s, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// World position of the centre of mass.
    Vec2 worldCenterOfMass() const;
    /// Velocity of the body at a world point.
    Vec2 pointVelocity(Vec2 worldPoint) const;

    /// A force at the centre of mass (world axes), acting over the next step only.
    void addForce(Vec2 force);
    /// A force at a world point, acting over the next step only.
    void addForceAtPosition(Vec2 force, Vec2 worldPoint);
    /// A torque (counter-clockwise positive), acting over the next step only.
    void addTorque(float torque);
    /// An impulse at the centre of mass, in world axes.
    void addImpulse(Vec2 impulse);
    /// An impulse at the centre of mass, in the body's axes (rotated by its visual angle).
    void addRelativeImpulse(Vec2 impulse);
    /// An impulse at a world point.
    void addImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
    /// An angular impulse (counter-clockwise positive).
    void addAngularImpulse(float impulse);

    /// Whether Box2D simulates it this step (not asleep).
    bool isAwake() const;
    void wakeUp();
    /// Whether a Box2D body exists now.
    bool hasBody() const { return body_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroyRequested() override;
    void onParentChanged() override;

private:
    friend class detail::PhysicsWorld;
    friend class Collider2D;
    friend class Joint2D;

    void createBody(detail::PhysicsWorld& world);
    void releaseBody();
    /// The world is going: drop the Box2D pointers without touching them.
    void forgetWorld();
    /// Applies type, constraints and mass to the live body.
    void applyMotion();
    void applyMass();
    /// Moves the Box2D body to the transform when the transform changed since the last sync. The
    /// world pushes simulated bodies only; a body out of the simulation is pushed when its pose is
    /// read (a joint made on it, its centre of mass) or it joins the simulation again.
    void pushPose() const;
    /// Plans the write-back of Box2D's pose after a step, for a dynamic or kinematic body that the
    /// step moved (the world tells which) or that `carrier`, the nearest body above whose transform
    /// moves, carries off its pose; false when the transform keeps its pose.
    bool planWrite(const detail::PoseWrite* carrier, detail::PoseWrite& plan) const;
    /// Gives the transform the planned pose.
    void write(const detail::PoseWrite& plan);
    /// Takes note of the pose written back, once the marks went out.
    void wrote();
    int depth() const;

    BodySettings settings_;
    b2Body* body_ = nullptr;
    detail::PhysicsWorld* world_ = nullptr;
    mutable std::uint64_t syncedVersion_ = 0;
    /// The Box2D pose at the last sync: a body that has not moved since needs no write-back.
    mutable b2Transform syncedPose_;
    /// Box2D's angle then, unwrapped (radians): a write-back turns the local angle by the difference.
    mutable float syncedAngle_ = 0;
    /// The visual angle of the pose last pushed.
    mutable detail::VisualAngle pushedAngle_;
    /// The pose version its last write-back left (shapes on its object need no check then).
    std::uint64_t writtenVersion_ = 0;
    /// Its link in its transform's watchers while it lives in a world.
    MoveWatch moveWatch_;
    /// Scratch of the world's write-back order: the depth, then the place in the order.
    int depth_ = 0;
    int order_ = 0;
};

}  // namespace eng
