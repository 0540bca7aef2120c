#include "game/combat/projectile/LineDrawer.hpp"

#include <cmath>
#include <numbers>


namespace game {

namespace {
/// Stretches `line` (pivot at its left middle) from `from` to `to`, all in the line's parent space.
void lay(eng::RectTransform& line, eng::Vec2 from, eng::Vec2 to) {
    eng::Vec2 d = to - from;
    line.setLocalPosition(eng::Vec3(from, 0));
    line.setLocalAngle(std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>);
    line.setSizeDelta({d.length(), line.sizeDelta().y});
}
}  // namespace

void LineDrawer::reset() {
    eng::Transform* a = point1.get();
    eng::Transform* b = point2.get();
    eng::Transform* c = center.get();
    if (!a || !b || !c) return;
    eng::Transform& self = transform();
    eng::Vec2 nock = self.inverseTransformPoint(c->position().xy());
    if (eng::RectTransform* l = line1.get()) lay(*l, self.inverseTransformPoint(a->position().xy()), nock);
    if (eng::RectTransform* l = line2.get()) lay(*l, self.inverseTransformPoint(b->position().xy()), nock);
}

}  // namespace game
