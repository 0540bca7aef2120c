#pragma once
// The base of every behaviour: lifecycle hooks, the enabled switch, routines and timed calls.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace eng {

class GameObject;
class Transform;
struct Collision2D;
class Collider2D;
class Joint2D;

/// A component on a game object. Override only the hooks you need; the engine calls them in the
/// frame order (awake, onEnable, start at the next start flush, fixedUpdate, update, lateUpdate,
/// onDisable, onDestroy).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The object this component is on (never null once added).
    GameObject& gameObject() const { return *owner_; }
    /// The object's transform.
    Transform& transform() const { return *transform_; }
    /// A short description for log lines: "Type on path".
    std::string describe() const;

    /// The behaviour switch; off on an active object means onDisable, on means onEnable.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// A deep copy of this component's fields (handles inside a cloned tree are remapped).
    virtual std::unique_ptr<Component> clone() const = 0;

    // ---- routines and timed calls ----
    /// Starts a routine owned by this component: it runs at once up to its first wait. Refused with
    /// an error log when the object is inactive or the component is pending destruction.
    RoutineHandle startRoutine(Routine routine);
    /// Stops one routine of this component.
    void stopRoutine(RoutineHandle handle);
    /// Stops this component's routines and timed calls.
    void stopAllRoutines();
    /// Calls the handler `name` after `delay` game seconds.
    void invoke(std::string_view name, float delay);
    /// Calls the handler `name` after `first` game seconds, then every `rate` seconds.
    void invokeRepeating(std::string_view name, float first, float rate);
    /// Cancels the timed calls of that name, or all of them for an empty name.
    void cancelInvoke(std::string_view name = {});
    /// Whether a timed call of that name (any for an empty name) is waiting.
    bool isInvoking(std::string_view name = {}) const;

    // ---- lifecycle hooks ----
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // ---- physics hooks (records from the receiver's own side) ----
    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onCollisionStay(const Collision2D&) {}
    virtual void onCollisionExit(const Collision2D&) {}
    virtual void onTriggerEnter(const Collision2D&) {}
    virtual void onTriggerStay(const Collision2D&) {}
    virtual void onTriggerExit(const Collision2D&) {}
    virtual void onJointBreak(Joint2D&) {}

    /// Called by the engine the moment this component (or its object) is asked to be destroyed,
    /// before the sweep: platform components leave the simulation here.
    virtual void onDestroyRequested() {}
    /// Called when the component's object (or an ancestor) moved to another parent.
    virtual void onParentChanged() {}
    /// Called when the component's object changed its layer (colliders refilter).
    virtual void onLayerChanged() {}

    /// Whether awake has run.
    bool awoken() const { return awoken_; }
    /// Whether start has run.
    bool started() const { return started_; }
    /// A small number naming the concrete class (1 and up), the key of per-class caches.
    std::size_t classIndex() const { return classIndex_ ? classIndex_ : assignClassIndex(); }

protected:
    Component(const Component& other);

private:
    friend class GameObject;
    friend class Engine;
    /// The object became active in the hierarchy (or the component was added to an active one).
    void activate();
    /// The object left the active hierarchy.
    void deactivate();
    std::size_t assignClassIndex() const;
    /// Takes again whether the frame's hooks reach this component (after any change of what says so).
    void refreshRunnable();
    GameObject* owner_ = nullptr;
    /// The owner's transform, kept here: poses are read in every hot loop.
    Transform* transform_ = nullptr;
    mutable std::size_t classIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool inLiveList_ = false;
    /// Started, enabled, not pending destruction, its object active: what the frame's update loops ask.
    bool runnable_ = false;
};

/// Gives a component type its `clone()`: derive `class Foo : public Cloneable<Foo> {}` (or
/// `Cloneable<Foo, Base>` to extend another component).
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace eng
