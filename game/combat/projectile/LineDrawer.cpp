#include "game/combat/projectile/LineDrawer.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"

namespace game {

LineDrawer::LineDrawer() {
    static const bool registered = [] {
        eng::Handlers::add("reset", &LineDrawer::reset);
        eng::Handlers::add("DestroyLine", &LineDrawer::DestroyLine);
        return true;
    }();
    (void)registered;
}

void LineDrawer::start() {
    eng::GameObject& self = gameObject();
    line1 = self.childAt(0) ? self.childAt(0)->rectTransform() : nullptr;
    line2 = self.childAt(1) ? self.childAt(1)->rectTransform() : nullptr;
}

void LineDrawer::lateUpdate() {
    eng::Transform* a = point1.get();
    eng::Transform* b = point2.get();
    eng::Transform* c = center.get();
    if (!a || !b || !c) return;
    eng::Transform& self = transform();
    eng::Vec2 nock = pointIn(self, *c);
    if (eng::RectTransform* l = line1.get()) lay(*l, pointIn(self, *a), nock);
    if (eng::RectTransform* l = line2.get()) lay(*l, pointIn(self, *b), nock);
}

void LineDrawer::setLine(eng::RectTransform& line, eng::Vec2 from, eng::Vec2 to) {
    lay(line, transform().inverseTransformPoint(from), transform().inverseTransformPoint(to));
}

void LineDrawer::DestroyLine() {
    eng::Transform* a = point1.get();
    eng::Transform* b = point2.get();
    if (a && b) {
        eng::Vec2 from1 = a->position().xy(), from2 = b->position().xy();
        eng::Vec2 middle = (from1 + from2) / 2;
        if (eng::RectTransform* l = line1.get()) setLine(*l, from1, middle);
        if (eng::RectTransform* l = line2.get()) setLine(*l, from2, middle);
    }
    eng::destroy(this);
}

void LineDrawer::lay(eng::RectTransform& line, eng::Vec2 from, eng::Vec2 to) {
    Laid& last = laidOf(line);
    if (last.valid && last.from == from && last.to == to && line.anchoredPosition() == last.anchoredPosition &&
        line.sizeDelta() == last.sizeDelta && line.localAngle() == last.angle)
        return;
    // The line's pivot is at its left middle: it starts at `from` and points at `to`.
    eng::Vec2 d = to - from;
    line.setLocalPosition(eng::Vec3(from, 0));
    line.setLocalAngle(std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>);
    line.setSizeDelta({d.length(), line.sizeDelta().y});
    last = {from, to, line.anchoredPosition(), line.sizeDelta(), line.localAngle(), true};
}

eng::Vec2 LineDrawer::pointIn(const eng::Transform& space, const eng::Transform& point) {
    // Below `space`, the local poses give the point exactly however `space` moves in the world, so
    // a string at rest reads the same every frame and is not laid again.
    // Above `space` the walk meets its parent first: the search stops there (a nock beside its bow
    // would otherwise climb the whole fighter).
    const eng::Transform* above = space.parent();
    for (const eng::Transform* t = point.parent(); t && t != above; t = t->parent())
        if (t == &space) {
            eng::Vec2 p = point.localPosition().xy();
            for (const eng::Transform* u = point.parent(); u != &space; u = u->parent()) p = u->localMatrix().point(p);
            return p;
        }
    return space.inverseTransformPoint(point.localToWorld().translation());
}

}  // namespace game
