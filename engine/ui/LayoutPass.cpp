#include "engine/ui/LayoutPass.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LayoutVersion.hpp"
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
    for (Canvas* c : findAll<Canvas>())
        if (c->enabled()) c->fitToView();
    // With nothing it reads changed since it last ran, the pass would find every size as it left
    // them: no fitting, no arranging, no change to report.
    if (detail::layoutVersion == seenLayout_ && detail::liveSetVersion == seenLive_) return;
    // Taken before the pass, so that its own writes have it run once more next frame.
    seenLayout_ = detail::layoutVersion;
    seenLive_ = detail::liveSetVersion;
    ++pass_;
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
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (auto* f = componentCast<ContentSizeFitter>(object.components()[i].get()); f && f->enabled()) f->fit();
}

// Parents first: a group places children whose own groups then place theirs.
void LayoutPass::arrange(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (auto* f = componentCast<RatioFitter>(object.components()[i].get()); f && f->enabled()) f->fit();
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (auto* g = componentCast<LayoutGroup>(object.components()[i].get()); g && g->enabled()) g->arrange();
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
                if (componentCast<DimensionsChangedHandler>(c.get())) targets.emplace_back(c.get());
            for (auto& t : targets)
                if (Component* c = t.get(); c && c->isActiveAndEnabled() && !c->pendingDestroy())
                    componentCast<DimensionsChangedHandler>(c)->onDimensionsChanged();
        }
    }
    for (std::size_t i = 0; i < object.children().size(); ++i) noticeChanges(*object.children()[i]);
}

}  // namespace eng
