#pragma once
// Creating, destroying and finding objects across the loaded scenes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/LiveCache.hpp"
#include "engine/core/Math.hpp"

namespace eng {

/// Destroys an object (with its subtree) or a component at the frame's next destroy sweep, or after
/// `delay` game seconds. Until the sweep it stays readable; from the request on it gets no callbacks
/// but its paired onDisable and onDestroy. Idempotent and null-safe.
void destroy(Object* target, float delay = 0);
inline void destroy(Object& target, float delay = 0) { destroy(&target, delay); }

template <class T>
void GameObject::destroyAll() {
    for (T* c : getAll<T>()) destroy(c);
}

/// Deep-copies a template or a live subtree under `parent` (null: the active scene's root), keeping
/// the source's name, active flag and local pose. Handles inside the copied tree point at the copies.
GameObject& instantiate(const GameObject& source, GameObject* parent = nullptr);
/// The same, placed at a world position and angle.
GameObject& instantiate(const GameObject& source, GameObject* parent, Vec2 worldPosition, float worldAngle);

/// Moves a root object to the scene that outlives loads (an error for a non-root object).
void keepAcrossLoads(GameObject& root);

/// Every component of the loaded scenes in creation order (pending destruction included).
std::vector<Component*> liveComponents(bool includeInactive);

namespace detail {
/// Grows whenever a component joins or leaves the live set or an object enters or leaves the active
/// hierarchy: caches of live-component queries compare it.
inline std::uint64_t liveSetVersion = 1;

/// What `liveComponents(false)` answers, kept until the live set changes: every per-type list built
/// after an object spawns or dies filters this one instead of gathering the set again. A caller must
/// not hold it across such a change.
const std::vector<Component*>& liveList();

template <class T>
struct LiveOf final : LiveCache {
    bool holds(Component& c) const override { return componentCast<T>(&c) != nullptr; }
    std::vector<T*> items;
};

/// The cache behind liveOf<T> (made on first use, never destroyed: engines may go during exit).
template <class T>
LiveOf<T>& liveCacheOf() {
    static auto* cache = new LiveOf<T>();
    return *cache;
}

/// Every T on active objects of the loaded scenes, in creation order. Kept between calls and built
/// again only after a T joined or left the live set; a caller must not hold it across such a change.
template <class T>
const std::vector<T*>& liveOf() {
    LiveOf<T>& cache = liveCacheOf<T>();
    if (cache.stale) {
        cache.items.clear();
        for (Component* c : liveList())
            if (auto* t = componentCast<T>(c)) cache.items.push_back(t);
        cache.stale = false;
    }
    return cache.items;
}
/// Grows whenever liveOf<T>() would answer differently.
template <class T>
std::uint64_t liveVersionOf() {
    return liveCacheOf<T>().version;
}
}  // namespace detail

/// Every T on active objects of the loaded scenes, in creation order; templates never.
template <class T>
std::vector<T*> findAll(bool includeInactive = false) {
    if (!includeInactive) return detail::liveOf<T>();
    std::vector<T*> out;
    for (Component* c : liveComponents(true))
        if (auto* t = componentCast<T>(c)) out.push_back(t);
    return out;
}
/// The first T in creation order, or null.
template <class T>
T* findFirst(bool includeInactive = false) {
    if (!includeInactive) {
        const std::vector<T*>& all = detail::liveOf<T>();
        return all.empty() ? nullptr : all.front();
    }
    for (Component* c : liveComponents(true))
        if (auto* t = componentCast<T>(c)) return t;
    return nullptr;
}
template <class T>
int countLive(bool includeInactive = false) {
    return static_cast<int>(findAll<T>(includeInactive).size());
}

/// An active object by path from a root ("Canvas/Panel"), or by bare name (first pre-order match).
GameObject* findInScene(std::string_view nameOrPath);
/// The first active object with that tag.
GameObject* findWithTag(std::string_view tag);
/// Every active object with that tag.
std::vector<GameObject*> findAllWithTag(std::string_view tag);

}  // namespace eng
