#pragma once
// A bow's string: two straight lines from the bow's tips to the nock, which follows the draw, so
// the string bends to the drawn arrow.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Transform.hpp"

namespace game {

class LineDrawer : public eng::Cloneable<LineDrawer> {
public:
    /// The upper tip.
    eng::Ref<eng::Transform> point1;
    /// The lower tip.
    eng::Ref<eng::Transform> point2;
    /// The nock, where both halves of the string meet.
    eng::Ref<eng::Transform> center;
    /// The line from the upper tip to the nock.
    eng::Ref<eng::RectTransform> line1;
    /// The line from the lower tip to the nock.
    eng::Ref<eng::RectTransform> line2;

    /// Lays both lines along the current tips and nock.
    void reset();

    void start() override { reset(); }
    void lateUpdate() override { reset(); }

private:
    /// What a line was last laid from and the pose that gave, so an unchanged string is not
    /// laid again (each write marks the line's subtree moved, for every reader of poses to redo).
    struct Laid {
        eng::Vec2 from, to;
        eng::Vec2 anchoredPosition, sizeDelta;
        float angle = 0;
        bool valid = false;
    };
    void lay(eng::RectTransform& line, Laid& last, eng::Vec2 from, eng::Vec2 to);
    /// Where `point` is in the local space of `space`.
    static eng::Vec2 pointIn(const eng::Transform& space, const eng::Transform& point);

    Laid laid1_, laid2_;
};

}  // namespace game
