/*
 * Walks the canvases in drawing order, collects the graphics under a screen point, then reverses
 * the list so that the last drawn comes first. The single-hit query takes the front of that full
 * list.
 */
#include "engine/ui/Raycaster.hpp"

#include <algorithm>

#include "engine/core/RectTransform.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasWalk.hpp"
#include "engine/ui/Graphic.hpp"

namespace eng {

std::vector<Graphic*> Raycaster::raycastAll(Vec2 screen) {
    std::vector<Graphic*> hits;
    for (Drawable* item : DrawOrder::items()) {
        auto* canvas = dynamic_cast<Canvas*>(item);
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        // Each canvas converts the point through its own view, so the world point cannot be shared
        // between canvases.
        Vec2 world = canvas->view().screenToWorld(screen).xy();
        CanvasWalk::visit(
            *canvas,
            [&](GameObject& object, const CanvasWalkState& state) {
                if (!state.blocksRaycasts) return;
                // The point must lie inside every mask gathered on the way down; missing one rules
                // out the whole object.
                for (const RectTransform* mask : state.masks)
                    if (!mask->containsWorldPoint(world)) return;
                for (auto* g : object.getAll<Graphic>())
                    if (g->enabled() && g->raycastTarget() && g->hits(world)) hits.push_back(g);
            },
            [](GameObject&) {});
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* Raycaster::raycast(Vec2 screen) {
    auto hits = raycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace eng
