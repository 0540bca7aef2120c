#pragma once
// A bow's string: two straight lines from the bow's tips to the nock, which follows the draw, so
// the string bends to the drawn arrow; when the fighter falls it straightens and stays so.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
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
    /// The line from the upper tip to the nock: the drawer's first child.
    eng::Ref<eng::RectTransform> line1;
    /// The line from the lower tip to the nock: the drawer's second child.
    eng::Ref<eng::RectTransform> line2;
    /// Set by the shot animation when the string is let go.
    bool released = false;

    LineDrawer();

    /// Lays `line` (a rect pivoted at its left middle) from world point `from` to world point `to`.
    void setLine(eng::RectTransform& line, eng::Vec2 from, eng::Vec2 to);
    /// Clip event at the release.
    void reset() { released = true; }
    /// Straightens the string from tip to tip and leaves it so: the drawer removes itself.
    void DestroyLine();

    void start() override;
    void lateUpdate() override;

private:
    /// What a line was last laid from and the pose that gave, so an unchanged string is not
    /// laid again (each write marks the line's subtree moved, for every reader of poses to redo).
    struct Laid {
        eng::Vec2 from, to;
        eng::Vec2 anchoredPosition, sizeDelta;
        float angle = 0;
        bool valid = false;
    };
    void lay(eng::RectTransform& line, eng::Vec2 from, eng::Vec2 to);
    Laid& laidOf(const eng::RectTransform& line) { return &line == line1.get() ? laid1_ : laid2_; }
    /// Where `point` is in the local space of `space`.
    static eng::Vec2 pointIn(const eng::Transform& space, const eng::Transform& point);

    Laid laid1_, laid2_;
};

}  // namespace game
