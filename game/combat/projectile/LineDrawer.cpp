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
    // World points straight from the matrices: position() would also sum the depths up the chain.
    const eng::Affine2 toSelf = transform().worldToLocal();
    eng::Vec2 nock = toSelf.point(c->localToWorld().translation());
    if (eng::RectTransform* l = line1.get()) lay(*l, laid1_, toSelf.point(a->localToWorld().translation()), nock);
    if (eng::RectTransform* l = line2.get()) lay(*l, laid2_, toSelf.point(b->localToWorld().translation()), nock);
}

}  // namespace game
