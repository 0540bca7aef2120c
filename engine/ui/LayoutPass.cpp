#include "engine/ui/LayoutPass.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/RatioFitter.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/DimensionsChangedHandler.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace eng {
namespace {
std::uint64_t keyOf(const Object& o) { return (std::uint64_t(o.id().slot) << 32) | o.id().generation; }

template <class Fn>
void forEachRoot(Fn&& fn) {
    Engine& e = Engine::current();
    for (Scene* scene : {&e.activeScene(), &e.persistentScene()})
        for (std::size_t i = 0; i < scene->roots().size(); ++i) fn(*scene->roots()[i]);
}
}  // namespace

void LayoutPass::run() {
    ++pass_;
    for (Canvas* c : findAll<Canvas>())
        if (c->enabled()) c->fitToView();
    forEachRoot([&](GameObject& root) {
        fitSizes(root);
        arrange(root);
    });
    forEachRoot([&](GameObject& root) { noticeChanges(root); });
    std::erase_if(sizes_, [&](const auto& e) { return e.second.pass != pass_; });
}

// Children first: a fitted group takes its size from children that are already fitted.
void LayoutPass::fitSizes(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (auto& child : object.children()) fitSizes(*child);
    for (auto* f : object.getAll<ContentSizeFitter>())
        if (f->enabled()) f->fit();
}

// Parents first: a group places children whose own groups then place theirs.
void LayoutPass::arrange(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (auto* f : object.getAll<RatioFitter>())
        if (f->enabled()) f->fit();
    for (auto* g : object.getAll<LayoutGroup>())
        if (g->enabled()) g->arrange();
    for (auto& child : object.children()) arrange(*child);
}

void LayoutPass::noticeChanges(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (RectTransform* rt = object.rectTransform()) {
        Vec2 size = rt->size();
        auto [it, fresh] = sizes_.try_emplace(keyOf(object), Seen{size, pass_});
        bool changed = !fresh && (std::abs(it->second.size.x - size.x) > 1e-4f || std::abs(it->second.size.y - size.y) > 1e-4f);
        it->second = {size, pass_};
        if (changed) {
            // Handlers may deactivate or destroy things: each is checked again just before its call.
            std::vector<Ref<Component>> targets;
            for (auto& c : object.components())
                if (dynamic_cast<DimensionsChangedHandler*>(c.get())) targets.emplace_back(c.get());
            for (auto& t : targets)
                if (Component* c = t.get(); c && c->isActiveAndEnabled() && !c->pendingDestroy())
                    dynamic_cast<DimensionsChangedHandler*>(c)->onDimensionsChanged();
        }
    }
    for (std::size_t i = 0; i < object.children().size(); ++i) noticeChanges(*object.children()[i]);
}

}  // namespace eng
