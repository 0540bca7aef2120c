#include "engine/ui/LayoutPass.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LayoutMarks.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/DimensionsChangedHandler.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RatioFitter.hpp"

namespace eng {
namespace {
// Counts runs of every pass of the process, so that what one engine's pass saw never passes for
// what another's saw. It starts above 0, the run an unseen rect's record names.
std::uint64_t passes = 1;

/// Where an object stands in the walk: its scene, its root's place, then its place at each level.
std::vector<int> treePosition(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->siblingIndex());
    Engine& e = Engine::current();
    const GameObject* root = &object;
    while (root->parent()) root = root->parent();
    path.push_back(root->scene() == &e.activeScene() ? 0 : 1);
    std::reverse(path.begin(), path.end());
    return path;
}

template <class T>
void addHolders(std::vector<GameObject*>& out, std::unordered_set<GameObject*>& seen) {
    for (T* c : detail::liveOf<T>()) {
        // A handler is an interface beside the component: its object is the component's.
        GameObject& o = dynamic_cast<Component*>(c)->gameObject();
        if (seen.insert(&o).second) out.push_back(&o);
    }
}

/// Grows whenever a holder's component joins or leaves the live set.
std::uint64_t holdersLiveVersion() {
    return detail::liveVersionOf<ContentSizeFitter>() + detail::liveVersionOf<RatioFitter>() +
           detail::liveVersionOf<LayoutGroup>() + detail::liveVersionOf<DimensionsChangedHandler>();
}

template <class T>
bool holds(const GameObject& object) {
    for (auto& c : object.components())
        if (componentCast<T>(c.get())) return true;
    return false;
}
}  // namespace

void LayoutPass::collectHolders() {
    std::vector<GameObject*> objects;
    std::unordered_set<GameObject*> seen;
    addHolders<ContentSizeFitter>(objects, seen);
    addHolders<RatioFitter>(objects, seen);
    addHolders<LayoutGroup>(objects, seen);
    addHolders<DimensionsChangedHandler>(objects, seen);
    std::vector<std::pair<std::vector<int>, GameObject*>>& placed = placed_;
    placed.clear();
    for (GameObject* o : objects) placed.emplace_back(treePosition(*o), o);
    // Pre-order is the order of the paths; post-order the same except that a descendant's path,
    // which extends its ancestor's, comes first.
    std::sort(placed.begin(), placed.end());
    arrangeOrder_.clear();
    noticeOrder_.clear();
    for (auto& [path, o] : placed) {
        if (holds<RatioFitter>(*o) || holds<LayoutGroup>(*o)) arrangeOrder_.push_back(o);
        if (o->rectTransform() && holds<DimensionsChangedHandler>(*o)) noticeOrder_.push_back(o);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        auto [ia, ib] = std::mismatch(a.first.begin(), a.first.end(), b.first.begin(), b.first.end());
        if (ia != a.first.end() && ib != b.first.end()) return *ia < *ib;
        return ia != a.first.end();  // b is a's ancestor
    });
    fitOrder_.clear();
    for (auto& [path, o] : placed)
        if (holds<ContentSizeFitter>(*o)) fitOrder_.push_back(o);
    holdersLive_ = holdersLiveVersion();
    holdersTree_ = detail::hierarchyVersion;
}

bool LayoutPass::holdersStale() {
    if (holdersLive_ != holdersLiveVersion()) return true;
    if (holdersTree_ == detail::hierarchyVersion) return false;
    // A holder that went away took its component out of the live set, so every one listed is alive.
    for (auto& [path, o] : placed_)
        if (treePosition(*o) != path) return true;
    holdersTree_ = detail::hierarchyVersion;
    return false;
}

void LayoutPass::run() {
    // Fitting a canvas writes only its own rect, so the live list stays as it is over the loop.
    const std::vector<Canvas*>& canvases = detail::liveOf<Canvas>();
    if (!canvases.empty()) {
        // No fit moves a camera: the main view is the same for every canvas.
        CameraView mainView = Camera::mainView();
        for (std::size_t i = 0; i < canvases.size(); ++i)
            if (canvases[i]->enabled()) canvases[i]->fitToView(mainView);
    }
    // With nothing it reads changed since it last ran, the pass would find every size as it left
    // them: no fitting, no arranging, no change to report.
    if (detail::layoutVersion == seenLayout_ && detail::liveSetVersion == seenLive_) return;
    // Taken before the pass, so that its own writes have it run once more next frame.
    seenLayout_ = detail::layoutVersion;
    seenLive_ = detail::liveSetVersion;
    ++passes;

    // Fitting and arranging touch only the holder's own subtree, so the roots need not take turns:
    // every fit, children first (a fitted group takes its size from children already fitted), then
    // every arrangement, parents first (a group places children whose own groups then place theirs).
    if (holdersStale()) collectHolders();
    for (GameObject* o : fitOrder_)
        for (std::size_t i = 0; i < o->components().size(); ++i)
            if (auto* f = componentCast<ContentSizeFitter>(o->components()[i].get()); f && f->enabled()) f->fit();
    for (GameObject* o : arrangeOrder_) {
        for (std::size_t i = 0; i < o->components().size(); ++i)
            if (auto* f = componentCast<RatioFitter>(o->components()[i].get()); f && f->enabled()) f->fit();
        for (std::size_t i = 0; i < o->components().size(); ++i)
            if (auto* g = componentCast<LayoutGroup>(o->components()[i].get()); g && g->enabled()) g->arrange();
    }
    noticeChanges();
}

void LayoutPass::noticeChanges() {
    // A handler may add, wake, move or remove objects: then the list is taken again and the walk goes
    // on over the rects this run has not seen yet, in their new order.
    std::vector<Ref<GameObject>>& order = noticeRefs_;
    bool stale = true;
    while (stale) {
        stale = false;
        if (holdersStale()) collectHolders();
        order.assign(noticeOrder_.begin(), noticeOrder_.end());
        std::uint64_t live = detail::liveSetVersion, tree = detail::hierarchyVersion;
        for (auto& ref : order) {
            GameObject* o = ref.get();
            if (!o || !o->activeInHierarchy() || o->rectTransform()->seen_.pass == passes) continue;
            noticeChange(*o);
            if (live != detail::liveSetVersion || tree != detail::hierarchyVersion) {
                stale = true;
                break;
            }
        }
    }
}

void LayoutPass::noticeChange(GameObject& object) {
    if (RectTransform* rt = object.rectTransform()) {
        Vec2 size = rt->size();
        RectTransform::Seen& seen = rt->seen_;
        // Seen by the previous run: a rect first seen now only has its size taken.
        bool changed = seen.pass == passes - 1 &&
                       (std::abs(seen.size.x - size.x) > 1e-4f || std::abs(seen.size.y - size.y) > 1e-4f);
        seen.size = size;
        seen.pass = passes;
        if (changed) {
            // Handlers may deactivate or destroy things: each is checked again just before its call.
            std::vector<Ref<Component>> targets;
            for (auto& c : object.components())
                if (componentCast<DimensionsChangedHandler>(c.get())) targets.emplace_back(c.get());
            for (auto& t : targets)
                if (Component* c = t.get(); c && c->isActiveAndEnabled() && !c->pendingDestroy())
                    componentCast<DimensionsChangedHandler>(c)->onDimensionsChanged();
        }
    }
}

}  // namespace eng
