/*
 * Clones object trees, moves roots to the persistent scene, and finds components and objects.
 * Cloning first reserves ids for the whole source tree and then copies it, so a handle to an
 * object that is copied later already maps to its copy. The copy is posed next, and only then
 * joins its parent or scene. Searches by name or tag go through the active scene before the
 * persistent one.
 */
#include "engine/core/Objects.hpp"

#include <algorithm>

#include "engine/core/CloneRemap.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"

namespace eng {

namespace {
void reserveIds(const GameObject& o, detail::CloneRemap& remap) {
    remap.add(o.id(), detail::ObjectTable::reserve());
    for (auto& c : o.components()) remap.add(c->id(), detail::ObjectTable::reserve());
    for (auto& ch : o.children()) reserveIds(*ch, remap);
}
}  // namespace

// Copies the tree while the remap is active, so every handle copied inside it is remapped.
GameObject* instantiateTree(const GameObject& source, GameObject* parent, Scene* scene, const Pose* pose) {
    std::unique_ptr<GameObject> copy;
    {
        // This scope ends the remap before the copy is placed and woken, so clones made by code
        // running then don't map through this one.
        detail::CloneRemap remap;
        reserveIds(source, remap);
        // The lambda receives itself as an argument because it has no name to recurse by. The raw
        // parent pointers stay good after the return, since moving a unique_ptr leaves the object
        // where it is.
        auto copyTree = [](auto& self, const GameObject& src) -> std::unique_ptr<GameObject> {
            std::unique_ptr<GameObject> obj(new GameObject(src));
            for (auto& ch : src.children()) {
                auto child = self(self, *ch);
                child->parent_ = obj.get();
                obj->children_.push_back(std::move(child));
            }
            obj->linkChildren();
            return obj;
        };
        copy = copyTree(copyTree, source);
    }
    GameObject& ref = *copy;
    // Place the copy before it wakes, so awake already sees where it stands.
    if (pose) {
        Transform& t = ref.transform();
        Vec2 local = parent ? parent->transform().inverseTransformPoint(pose->position) : pose->position;
        // The pose is in world terms, so the parent's angle is taken off: 90 under a parent at 30
        // is stored as 60. The z below stays as copied from the source.
        t.setLocalAngle(parent ? pose->angle - parent->transform().angle() : pose->angle);
        t.setLocalPosition({local, t.localPosition().z});
    }
    if (parent) {
        parent->adopt(std::move(copy));
    } else {
        ref.setScene(scene);
        scene->roots_.push_back(std::move(copy));
        ref.transform().markResized();
        ref.refreshActive();
    }
    return &ref;
}

GameObject& instantiate(const GameObject& source, GameObject* parent) {
    return *instantiateTree(source, parent, &Engine::current().activeScene(), nullptr);
}

GameObject& instantiate(const GameObject& source, GameObject* parent, Vec2 worldPosition, float worldAngle) {
    Pose pose{worldPosition, worldAngle};
    return *instantiateTree(source, parent, &Engine::current().activeScene(), &pose);
}

void keepAcrossLoads(GameObject& root) {
    if (root.parent()) {
        log::error(fmt::format("Only root objects are kept across loads ({})", root.path()));
        return;
    }
    Engine& e = Engine::current();
    Scene* from = root.scene();
    if (!from || from == &e.persistentScene()) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &root; });
    if (it == roots.end()) return;
    // Ownership is taken out first, because erasing a filled unique_ptr would destroy the object.
    auto owned = std::move(*it);
    roots.erase(it);
    ++detail::layoutVersion;
    ++detail::hierarchyVersion;
    root.setScene(&e.persistentScene());
    e.persistentScene().roots_.push_back(std::move(owned));
}

namespace detail {
// Rebuilds only when liveSetVersion has moved since the last build. All callers share one vector,
// so a later call may replace its contents under someone still walking it.
const std::vector<Component*>& liveList() {
    static std::uint64_t version = 0;
    static std::vector<Component*> list;
    if (version != liveSetVersion) {
        list = liveComponents(false);
        version = liveSetVersion;
    }
    return list;
}
}  // namespace detail

std::vector<Component*> liveComponents(bool includeInactive) {
    std::vector<Component*> out;
    Engine& e = Engine::current();
    auto bySerial = [](Component* a, Component* b) { return a->serial() < b->serial(); };
    if (!includeInactive) {
        // The live list is kept in creation order; only the components woken since its last merge
        // need sorting, and they are few.
        std::vector<Component*> fresh;
        for (Component* c : e.newLive_)
            if (c->gameObject().activeInHierarchy()) fresh.push_back(c);
        std::sort(fresh.begin(), fresh.end(), bySerial);
        out.reserve(e.live_.size() + fresh.size());
        // Merges two runs ordered by serial: live 2, 5, 9 with fresh 4, 11 gives 2, 4, 5, 9, and
        // 11 follows from the insert after the loop.
        auto next = fresh.begin();
        for (auto& entry : e.live_) {
            Component* c = entry.component;
            if (!c || !c->gameObject().activeInHierarchy()) continue;
            while (next != fresh.end() && (*next)->serial() < c->serial()) out.push_back(*next++);
            out.push_back(c);
        }
        out.insert(out.end(), next, fresh.end());
    } else {
        for (Scene* s : {&e.activeScene(), &e.persistentScene()})
            for (auto& root : s->roots())
                for (Component* c : root->selfOrDescendants<Component>(true))
                    if (c != &c->gameObject().transform()) out.push_back(c);
        // The walk yields tree order with the active scene first; sorting gives the same creation
        // order as the other branch.
        std::sort(out.begin(), out.end(), bySerial);
    }
    return out;
}

namespace {
// Depth first, a parent before its children. An inactive object ends its whole branch, since
// nothing below it can be active in the hierarchy.
GameObject* firstByName(GameObject& o, std::string_view name) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return &o;
    for (auto& ch : o.children())
        if (GameObject* f = firstByName(*ch, name)) return f;
    return nullptr;
}
template <class Fn>
void forEachActive(GameObject& o, Fn& fn) {
    if (!o.activeInHierarchy()) return;
    fn(o);
    for (auto& ch : o.children()) forEachActive(*ch, fn);
}
std::vector<Scene*> loadedScenes() {
    Engine& e = Engine::current();
    return {&e.activeScene(), &e.persistentScene()};
}
}  // namespace

// A plain name matches at any depth. With a slash, the first part must name a root and the rest is
// looked up from there: "A/B/C" asks root A for "B/C".
GameObject* findInScene(std::string_view nameOrPath) {
    auto slash = nameOrPath.find('/');
    for (Scene* s : loadedScenes()) {
        for (auto& root : s->roots()) {
            if (slash == std::string_view::npos) {
                if (GameObject* f = firstByName(*root, nameOrPath)) return f;
                continue;
            }
            if (root->name() != nameOrPath.substr(0, slash)) continue;
            GameObject* f = root->find(nameOrPath.substr(slash + 1));
            // An inactive match doesn't end the search; another root of the same name may still
            // supply an active one.
            if (f && f->activeInHierarchy()) return f;
        }
    }
    return nullptr;
}

std::vector<GameObject*> findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    auto collect = [&](GameObject& o) {
        if (o.compareTag(tag)) out.push_back(&o);
    };
    for (Scene* s : loadedScenes())
        for (auto& root : s->roots()) forEachActive(*root, collect);
    return out;
}

// Walks both scenes in full even when the first object matches, so its cost is that of
// findAllWithTag.
GameObject* findWithTag(std::string_view tag) {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace eng
