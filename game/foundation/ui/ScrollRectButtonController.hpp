#pragma once
// A horizontal carousel on a scroll view: whole-page snaps after a drag (a quick flick turns one
// page), a left and a right arrow, and jumps to a page.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/foundation/ui/ScrollRectDrag.hpp"

namespace game {

/// On the carousel's frame (the scroll view's object or one below it), whose children "Left" and
/// "Right" carry the arrow buttons. The pages are the children of the scroll view's content. Snaps
/// run in real time, so the carousel moves while the game's time is stopped.
class ScrollRectButtonController : public eng::Cloneable<ScrollRectButtonController> {
public:
    /// The carousel's scroll view (none: found on this object or the nearest ancestor at start).
    eng::Ref<eng::ScrollRect> scrollRect;
    /// Pages kept off at each end: the centred page stays within [clampIndex, pages - 1 - clampIndex].
    int clampIndex = 0;
    /// Deceleration of the end-of-drag prediction.
    float slowDownSpeed = 13000;
    /// Seconds of a snap after an arrow or a dot.
    float buttonMoveTime = 0.25f;
    /// A tuning value kept for scene data; no step reads it.
    float dragStandardSpeed = 2500;
    /// Seconds of the snap after a drag.
    float dragMaximumTime = 0.8f;
    /// A drag at most this many seconds long counts as a flick.
    float fastDragTime = 0;
    /// A flick needs at least this speed (content units per second).
    float fastDragVelocity = 0;
    /// The stage map's backgrounds, told the page after an arrow step through their "SetBackground"
    /// handler (none: nobody is told).
    eng::Ref<eng::Component> BackgroundsView;

    /// Finds the scroll view, its drag relay and the arrows; does not move the carousel.
    void start() override;

    /// The world centre of the scroll view's own rectangle.
    eng::Vec2 getCenterPosition() const;
    /// The world centre of a rectangle.
    static eng::Vec2 getMidPosition(const eng::RectTransform& rect);
    /// The page whose offset from the view's centre, plus `deviation`, is smallest (the lower index
    /// among equals); null without pages.
    eng::RectTransform* getChild(float deviation) const;
    /// The page nearest the centre.
    eng::RectTransform* getMidChild() const { return getChild(0); }
    /// The index of a page among the content's children; -1 for anything else.
    int childID(const eng::Transform* child) const;
    /// Centres page `id` (clamped to the reachable pages) over `duration` real seconds (0: at once),
    /// hiding the arrow that would lead past the end.
    void setMidChild(int id, float duration);
    /// Steps `plus` pages from the centred one (the arrows' handler).
    void nextContent(int plus);
    /// A drag began: the snap stops where it is.
    void onBeginDrag();
    /// A drag ended: snaps to the page the drag brought nearest, or one further for a flick.
    void onEndDrag();
    /// Stops the running snap where it is.
    void stopiTween();

private:
    eng::RectTransform* content() const;
    eng::Ref<ScrollRectDrag> dragListener_;
    eng::Ref<eng::Button> next_, back_;
    double beginDragTime_ = 0;
    int startChildID_ = -1;
};

}  // namespace game
