#pragma once
// The base of every collider: the shapes an object presents to contacts and queries.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MoveList.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/ColliderShape.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"

class b2Body;
class b2Fixture;

namespace eng {

class Rigidbody2D;
namespace detail {
class ContactRecorder;
class PhysicsWorld;
}  // namespace detail

/// What a collider is made of.
enum class ColliderKind { Box, Circle, Capsule };

/// A collider on its object. It belongs to the nearest body on its object or an ancestor, or, with
/// none, to a hidden static body that follows its transform. Its fixtures exist while the component
/// is enabled on an object active in a scene; they are built in the body's frame with the object's
/// scale and mirror baked in, and edited in place when the object moves relative to its body.
class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    /// Which kind of collider this is.
    virtual ColliderKind kind() const = 0;

    /// Local offset of the shape from the object's origin.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    /// A trigger reports overlaps but does not push.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    /// Name of its material; "" takes the body's, then the default.
    const std::string& materialName() const { return material_; }
    void setMaterial(std::string name);
    /// The material in effect.
    PhysicsMaterial2D material() const;

    /// The body it belongs to, or null (no body, or not in the simulation).
    Rigidbody2D* attachedRigidbody() const;
    /// Whether it takes part in the simulation now (has fixtures).
    bool inSimulation() const { return !fixtures_.empty(); }
    /// Whether a world point lies inside it.
    bool overlapPoint(Vec2 worldPoint) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroyRequested() override;
    void onParentChanged() override;
    void onLayerChanged() override;

protected:
    /// The collider's pieces in its object's local space.
    virtual std::vector<ColliderShape> pieces() const = 0;
    /// Subclasses call this after a size change: the fixtures are edited to match.
    void shapeChanged();

private:
    friend class detail::ContactRecorder;
    friend class detail::PhysicsWorld;
    friend class Rigidbody2D;

    void attach(detail::PhysicsWorld& world);
    void detach();
    /// The world is going: drop the Box2D pointers without touching them.
    void forgetWorld();
    /// Attaches again when the body it should belong to is another one.
    void reattachIfMoved();
    /// Rebuilds the fixtures' shapes in place (or anew when the piece count changed).
    void rebuildShapes();
    /// Follows the transform: moves a hidden body, edits shapes when the object moved relative to
    /// its body.
    void syncPose();
    void applyMaterial();
    void refilter() const;
    /// Whether a component of its object overrides the stay hook of a trigger or a collision (the
    /// base's does nothing).
    bool hearsStays(bool trigger) const;
    /// The Box2D body it is on (its own hidden one or its rigid body's).
    b2Body* hostBody() const;
    /// The nearest body on the object or above that is in the simulation.
    Rigidbody2D* findBody() const;
    /// The object's matrix in the host body's frame.
    Affine2 matrixInBody() const;

    Vec2 offset_;
    bool trigger_ = false;
    std::string material_;

    detail::PhysicsWorld* world_ = nullptr;
    Ref<Rigidbody2D> attached_;
    b2Body* hiddenBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    /// Its link in its transform's watchers while it lives in a world.
    MoveWatch moveWatch_;
    Affine2 builtMatrix_;
    std::uint64_t seenVersion_ = 0;
    /// What the last full check of the shapes saw: the newest local pose change from this object up
    /// to the body's, and the scale and mirror of the body's world matrix (none until a check).
    std::optional<std::uint64_t> checkedLocal_;
    Vec3 checkedScale_;
    /// `hearsStays` as of the live set `staysAt_`: components come and go only with a change of the
    /// live set, and one ground collider touches many shapes.
    mutable std::uint64_t staysAt_ = 0;
    mutable bool triggerStays_ = false, collisionStays_ = false;
};

}  // namespace eng
