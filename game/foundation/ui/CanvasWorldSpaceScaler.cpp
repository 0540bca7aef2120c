/*
 * Copies this rect's layout onto a list of canvases. start() collects their rects once, so
 * canvases added to the list later are not followed; update() copies only while the transform is
 * flagged as changed.
 */
#include "game/foundation/ui/CanvasWorldSpaceScaler.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void CanvasWorldSpaceScaler::start() {
    for (const auto& c : canvas)
        if (eng::Canvas* live = c.get())
            if (eng::RectTransform* r = live->gameObject().rectTransform()) rects_.emplace_back(r);
}

void CanvasWorldSpaceScaler::update() {
    if (canvas.empty() || !transform().hasChanged()) return;
    for (const auto& r : rects_)
        if (eng::RectTransform* rect = r.get()) updateDimension(*rect);
    // Cleared after the copying; left set, it would repeat the work every frame.
    transform().clearChanged();
}

void CanvasWorldSpaceScaler::updateDimension(eng::RectTransform& r) {
    eng::RectTransform* own = gameObject().rectTransform();
    if (!own) return;
    if (r.localScale() != own->localScale()) r.setLocalScale(own->localScale());
    eng::Vec2 size = own->rect().size();
    // Each value is written only when it differs, sparing canvases that already match.
    if (r.rect().width != size.x) r.setSizeWithCurrentAnchors(0, size.x);
    if (r.rect().height != size.y) r.setSizeWithCurrentAnchors(1, size.y);
    eng::Vec3 at = own->position(), was = r.position();
    // The canvas keeps its own z, so its depth is unaffected.
    if (!isEqual(at, was)) r.setPosition(eng::Vec3(at.x, at.y, was.z));
    if (!r.gameObject().activeSelf()) r.gameObject().setActive(true);
}

}  // namespace game
