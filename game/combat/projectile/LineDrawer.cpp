#include "game/combat/projectile/LineDrawer.hpp"

#include <cmath>
#include <numbers>


namespace game {

void LineDrawer::lay(eng::RectTransform& line, Laid& last, eng::Vec2 from, eng::Vec2 to) {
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

void LineDrawer::reset() {
    eng::Transform* a = point1.get();
    eng::Transform* b = point2.get();
    eng::Transform* c = center.get();
    if (!a || !b || !c) return;
    eng::Transform& self = transform();
    eng::Vec2 nock = pointIn(self, *c);
    if (eng::RectTransform* l = line1.get()) lay(*l, laid1_, pointIn(self, *a), nock);
    if (eng::RectTransform* l = line2.get()) lay(*l, laid2_, pointIn(self, *b), nock);
}

eng::Vec2 LineDrawer::pointIn(const eng::Transform& space, const eng::Transform& point) {
    // Below `space`, the local poses give the point exactly however `space` moves in the world, so
    // a string at rest reads the same every frame and is not laid again.
    for (const eng::Transform* t = point.parent(); t; t = t->parent())
        if (t == &space) {
            eng::Vec2 p = point.localPosition().xy();
            for (const eng::Transform* u = point.parent(); u != &space; u = u->parent()) p = u->localMatrix().point(p);
            return p;
        }
    return space.inverseTransformPoint(point.localToWorld().translation());
}

}  // namespace game
