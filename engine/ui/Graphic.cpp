/*
 * Answers through the owning object's transform and parents; a graphic without a rect transform is
 * never hit by this base test.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace eng {

RectTransform* Graphic::rectTransform() const { return gameObject().rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject().selfOrAncestors<Canvas>(); }

bool Graphic::hits(Vec2 world) const {
    RectTransform* rt = rectTransform();
    return rt && rt->containsWorldPoint(world);
}

}  // namespace eng
