#pragma once
// The base of everything a weak handle can point at: game objects and components.
#include <cstdint>
#include <vector>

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
    /// The object with this id, or null once it is gone (inline: every handle read asks).
    static Object* find(ObjectId id) {
        const std::vector<Entry>& e = entries();
        if (id.slot == 0 || id.slot >= e.size()) return nullptr;
        const Entry& entry = e[id.slot];
        return entry.generation == id.generation ? entry.object : nullptr;
    }
    /// A fresh id with no object yet (the copies of a clone in progress claim theirs).
    static ObjectId reserve();
    /// Number of live objects (leak checks in tests).
    static std::size_t liveCount();

private:
    friend class eng::Object;
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Slot 0 is never used so that a default id means none. The table is never destroyed: objects
    // kept in other statics (cached templates) release their slots during exit, in any order.
    static std::vector<Entry>& entries() {
        static auto* e = new std::vector<Entry>(1);
        return *e;
    }
    static ObjectId attach(Object* object, ObjectId reserved);
    static void release(ObjectId id);
};

}  // namespace detail
}  // namespace eng
