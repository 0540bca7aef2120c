#pragma once
// The base of everything a weak handle can point at: game objects and components.
#include <cstdint>

namespace eng {

/// Identity of a live object: a slot in the object table and the generation that slot had.
struct ObjectId {
    std::uint32_t slot = 0;        ///< 0 means none
    std::uint32_t generation = 0;  ///< bumped every time the slot is freed
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool isSet() const { return slot != 0; }
};

/// An object that weak handles (`Ref`) can reach. Copying one (inside `instantiate`) claims the
/// slot reserved for the copy, so handles inside a cloned tree can be pointed at the copies.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    /// The object's identity for handles.
    ObjectId id() const { return id_; }
    /// Increasing number in creation order: what "first found" and update order go by.
    std::uint64_t serial() const { return serial_; }
    /// Asked to be destroyed, not yet swept.
    bool pendingDestroy() const { return pending_; }

protected:
    Object();
    Object(const Object& source);

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;
    ObjectId id_;
    std::uint64_t serial_;
    bool pending_ = false;
};

namespace detail {

/// The table behind every handle: slot -> live object of the matching generation.
class ObjectTable {
public:
    /// The object with this id, or null once it is gone.
    static Object* find(ObjectId id);
    /// A fresh id with no object yet (the copies of a clone in progress claim theirs).
    static ObjectId reserve();
    /// Number of live objects (leak checks in tests).
    static std::size_t liveCount();

private:
    friend class eng::Object;
    static ObjectId attach(Object* object, ObjectId reserved);
    static void release(ObjectId id);
};

}  // namespace detail
}  // namespace eng
