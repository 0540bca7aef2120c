/*
 * Turns drags and arrow clicks into a page index and moves the scroll view's content until that
 * page's centre meets the view's centre. Start wires the drag relay and the arrow buttons to
 * onBeginDrag, onEndDrag and nextContent. The last two pick a page through getChild and childID,
 * then hand it to setMidChild, which clamps the index, updates the arrows and starts the snap. The
 * snap and the scroll view's own inertia both move the content, so each is stopped before a new
 * move begins.
 */
#include "game/foundation/ui/ScrollRectButtonController.hpp"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/Tweens.hpp"

namespace game {

namespace {

eng::Button* buttonOn(eng::GameObject* o) {
    return o ? o->get<eng::Button>() : nullptr;
}

void show(eng::Button* button, bool visible) {
    if (button && button->gameObject().activeSelf() != visible) button->gameObject().setActive(visible);
}

}  // namespace

void ScrollRectButtonController::start() {
    // The listeners capture a Ref and test it, so a call after this component is gone does
    // nothing.
    eng::Ref<ScrollRectButtonController> self(this);
    if (!scrollRect) scrollRect = gameObject().selfOrAncestors<eng::ScrollRect>();
    if (eng::ScrollRect* view = scrollRect.get()) {
        auto* relay = view->gameObject().get<ScrollRectDrag>();
        // An existing relay is reused, so controllers on the same scroll view can share one.
        if (!relay) relay = &view->gameObject().add<ScrollRectDrag>();
        dragListener_ = relay;
        relay->onBeginDrag.addListener(*this, [self] {
            if (self) self->onBeginDrag();
        });
        relay->onEndDrag.addListener(*this, [self] {
            if (self) self->onEndDrag();
        });
    }
    next_ = buttonOn(gameObject().child("Right"));
    back_ = buttonOn(gameObject().child("Left"));
    if (eng::Button* b = next_.get())
        b->onClick.addListener(*this, [self] {
            if (self) self->nextContent(1);
        });
    if (eng::Button* b = back_.get())
        b->onClick.addListener(*this, [self] {
            if (self) self->nextContent(-1);
        });
}

eng::RectTransform* ScrollRectButtonController::content() const {
    eng::ScrollRect* view = scrollRect.get();
    return view ? view->content().get() : nullptr;
}

// Falls back to the zero vector when there is no scroll view or it has no rect.
eng::Vec2 ScrollRectButtonController::getCenterPosition() const {
    eng::ScrollRect* view = scrollRect.get();
    eng::RectTransform* rect = view ? view->gameObject().rectTransform() : nullptr;
    return rect ? getMidPosition(*rect) : eng::Vec2{};
}

eng::Vec2 ScrollRectButtonController::getMidPosition(const eng::RectTransform& rect) {
    return rect.transformPoint(rect.rect().center());
}

eng::RectTransform* ScrollRectButtonController::getChild(float deviation) const {
    eng::RectTransform* pages = content();
    if (!pages) return nullptr;
    float centre = getCenterPosition().x;
    eng::RectTransform* best = nullptr;
    float bestDistance = 0;
    for (const auto& child : pages->gameObject().children()) {
        eng::RectTransform* page = child->rectTransform();
        if (!page) continue;
        // `deviation` shifts the measured offset: passing -d ranks the pages as if the content had
        // already moved d to the right.
        float d = std::abs(centre - getMidPosition(*page).x + deviation);
        // Only a strictly closer page replaces the first: ties go to the lower index.
        if (!best || d < bestDistance) {
            best = page;
            bestDistance = d;
        }
    }
    return best;
}

int ScrollRectButtonController::childID(const eng::Transform* child) const {
    eng::RectTransform* pages = content();
    // Only direct children of the content count; something nested inside a page gives -1.
    if (!pages || !child || child->gameObject().parent() != &pages->gameObject()) return -1;
    return child->gameObject().siblingIndex();
}

// With 5 pages and clampIndex 1 the reachable pages are 1 to 3: a request for 0 gives 1, and a
// request for 9 is cut to 5 and then gives 3.
void ScrollRectButtonController::setMidChild(int requested, float duration) {
    eng::RectTransform* pages = content();
    int n = pages ? pages->gameObject().childCount() : 0;
    if (n == 0) return;
    int id = std::min(std::max(requested, 0), n);
    if (id < clampIndex)
        id = clampIndex;
    else if (n - 1 - id < clampIndex)
        id = n - 1 - clampIndex;
    // A clamp wider than the carousel must still name a page.
    id = std::clamp(id, 0, n - 1);

    // Both arrows are shown first because an earlier call may have hidden either one.
    show(back_.get(), true);
    show(next_.get(), true);
    if (id == clampIndex)
        show(back_.get(), false);
    else if (id == n - 1 - clampIndex)
        show(next_.get(), false);

    // scrollRect needs no check here, since a page count above zero already implies a view with
    // content. Inertia and the old snap end before dx is measured, or they would keep moving the
    // content away from the new target.
    scrollRect->stopMovement();
    stopiTween();
    eng::RectTransform* page = pages->gameObject().childAt(id)->rectTransform();
    if (!page) return;
    // The offset applies to the whole content: with the view's centre at x 500 and the page's at
    // 300, everything moves 200 to the right.
    float dx = getCenterPosition().x - getMidPosition(*page).x;
    eng::GameObject& moving = pages->gameObject();
    if (duration > 0) {
        eng::Tweens::moveX(moving, dx, duration).ease(eng::Ease::OutExpo).realTime();
        return;
    }
    eng::Vec3 p = pages->position();
    pages->setPosition(eng::Vec3(p.x + dx, p.y, p.z));
}

void ScrollRectButtonController::nextContent(int plus) {
    // When no page is found childID gives -1, so a step of 1 asks for page 0.
    int id = childID(getChild(0)) + plus;
    setMidChild(id, buttonMoveTime);
    if (eng::Component* view = BackgroundsView.get()) {
        const std::any args[] = {id};
        eng::Handlers::call(*view, "SetBackground", args);
    }
}

void ScrollRectButtonController::onBeginDrag() {
    beginDragTime_ = eng::Time::time();
    // The old snap is stopped before the nearest page is recorded as the one the drag started
    // from.
    stopiTween();
    startChildID_ = childID(getChild(0));
}

void ScrollRectButtonController::onEndDrag() {
    eng::ScrollRect* view = scrollRect.get();
    if (!view) return;
    // Read before stopMovement below, as the flick test and the prediction need the speed at
    // release.
    float v = view->velocity().x;
    double elapsed = eng::Time::time() - beginDragTime_;
    // How much further the content would coast at that deceleration: a tiny correction, so the page
    // nearest the centre now is nearly always the one snapped to.
    float t = std::abs(std::pow(std::abs(v), 0.2f) / slowDownSpeed);
    // At a speed of 1000 and the default slowDownSpeed, t is about 0.0003 and d about 0.3 units.
    float d = v * t + 0.5f * slowDownSpeed * t * t;
    view->stopMovement();
    stopiTween();
    int id = childID(getChild(-d));
    // A flick adds a page only while the starting page is still nearest; a drag that already
    // reached another page is not advanced again. Negative speed means the content moves left,
    // towards the higher index.
    if (elapsed <= fastDragTime && std::abs(v) >= fastDragVelocity && id == startChildID_)
        id += v < 0 ? 1 : -1;
    setMidChild(id, dragMaximumTime);
}

void ScrollRectButtonController::stopiTween() {
    if (eng::RectTransform* pages = content()) eng::Tweens::killTweens(pages->gameObject());
}

}  // namespace game
