#pragma once
// Weak handles: the only way to keep a reference to an object or component beyond one call.
#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/core/CloneRemap.hpp"
#include "engine/core/Object.hpp"

namespace eng {

/// A weak handle to a T: reads as null once its target has been swept. Copies made while a tree is
/// being cloned point at the copy of their target when the target lies inside the cloned tree.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    Ref(T& target) : id_(static_cast<const Object&>(target).id()) {}
    Ref(const Ref& other) : id_(detail::CloneRemap::map(other.id_)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : id_(detail::CloneRemap::map(other.id())) {}
    Ref& operator=(const Ref& other) {
        id_ = detail::CloneRemap::map(other.id_);
        return *this;
    }

    /// The target, or null once it is swept.
    T* get() const { return static_cast<T*>(detail::ObjectTable::find(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Not yet swept (it may be pending destruction).
    bool alive() const { return get() != nullptr; }
    /// Alive and not asked to be destroyed.
    bool usable() const {
        T* t = get();
        return t && !static_cast<const Object*>(t)->pendingDestroy();
    }
    /// Alive but asked to be destroyed.
    bool pendingDestroy() const {
        T* t = get();
        return t && static_cast<const Object*>(t)->pendingDestroy();
    }
    /// Ever pointed at something (even if that is gone now).
    bool isSet() const { return id_.isSet(); }
    void reset() { id_ = {}; }
    /// The handle's identity.
    ObjectId id() const { return id_; }
    /// The target as a U when it is one, else null.
    template <class U>
    U* as() const {
        return dynamic_cast<U*>(get());
    }

    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    ObjectId id_;
};

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
    std::size_t operator()(const eng::Ref<T>& r) const {
        return std::hash<std::uint64_t>{}((std::uint64_t(r.id().slot) << 32) | r.id().generation);
    }
};
