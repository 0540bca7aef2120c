/*
 * Keeps a row of dots in step with a carousel's pages. awake() matches the number of dots to the
 * content's children, and start() subscribes to the second page's movement. Each notice looks up
 * the centred page and repaints the dots if it differs from the last one shown. Dots and pages are
 * paired by sibling index alone, so both must keep the same order.
 */
#include "game/foundation/ui/AnchorPanelController.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"

namespace game {

namespace {

/// The dots still standing (one asked to go is no longer counted).
std::vector<eng::GameObject*> dots(const eng::GameObject& row) {
    // Destroyed dots can still be listed among the children; counting them would make
    // setNumberOfTile() add too few clones.
    std::vector<eng::GameObject*> out;
    for (const auto& child : row.children())
        if (!child->pendingDestroy()) out.push_back(child.get());
    return out;
}

// Returns -1 when there is no view or content, which makes awake() leave the dots alone; 0 is a
// real count and removes them all.
int pageCount(const eng::ScrollRect* view) {
    eng::RectTransform* content = view ? view->content().get() : nullptr;
    return content ? content->gameObject().childCount() : -1;
}

}  // namespace

void AnchorPanelController::awake() {
    int pages = pageCount(gameObject().selfOrAncestors<eng::ScrollRect>());
    if (pages >= 0) setNumberOfTile(pages);
}

void AnchorPanelController::start() {
    eng::ScrollRect* view = gameObject().selfOrAncestors<eng::ScrollRect>();
    scrollRect_ = view;
    image_ = gameObject().get<eng::Image>();
    if (!scrollrectButton)
        if (eng::GameObject* parent = gameObject().parent())
            if (auto found = parent->selfOrDescendants<ScrollRectButtonController>(); !found.empty())
                scrollrectButton = found.front();
    eng::RectTransform* content = view ? view->content().get() : nullptr;
    // The relay follows the second page: the content itself may be a layout the carousel never moves.
    if (content && content->gameObject().childCount() > 1) {
        auto& relay = content->gameObject().childAt(1)->add<ContentPositionChangeCallBack>();
        // The listener tests this reference before each use, so a notice that comes after the
        // panel is gone does nothing.
        eng::Ref<AnchorPanelController> self(this);
        relay.onChange.addListener(*this, [self](ContentPositionChangeCallBack* c) {
            if (self) self->scrollRectContentPositionChange(c);
        });
    }
    startRoutine(firstStartRoutine());
}

eng::Routine AnchorPanelController::firstStartRoutine() {
    // Five checks, 0.2 s apart. Repeats are cheap, because an unchanged page returns before any
    // repaint.
    for (int i = 0; i < 5; ++i) {
        co_await eng::wait::endOfFrame();
        scrollRectContentPositionChange(nullptr);
        co_await eng::wait::seconds(0.2f);
    }
}

void AnchorPanelController::setNumberOfTile(int number) {
    std::vector<eng::GameObject*> row = dots(gameObject());
    // Works from the end of the snapshot: with 5 dots and number 3, dots 4 and 3 go and the clone
    // loop below adds none.
    for (int i = int(row.size()) - 1; i >= number && i >= 0; --i) eng::destroy(row[i]);
    // Clones need a first dot to copy, so a row once reduced to 0 stays empty.
    if (row.empty()) return;
    for (int count = int(row.size()); count < number; ++count) eng::instantiate(*row.front(), &gameObject());
}

void AnchorPanelController::scrollRectContentPositionChange(ContentPositionChangeCallBack*) {
    ScrollRectButtonController* carousel = scrollrectButton.get();
    eng::RectTransform* centred = carousel ? carousel->getChild(0) : nullptr;
    if (!centred) return;
    int id = centred->gameObject().siblingIndex();
    // The stored ID starts at -1, which no page has, so the first page found is always painted.
    if (id == lastActiveID_) return;
    setActiveID(id);
    lastActiveID_ = id;
}

// An ID outside the row leaves every dot inactive.
void AnchorPanelController::setActiveID(int ID) {
    std::vector<eng::GameObject*> row = dots(gameObject());
    for (int i = 0; i < int(row.size()); ++i) setActive(*row[i], i == ID);
}

void AnchorPanelController::setActive(eng::GameObject& dot, bool isActive) {
    eng::GameObject* face = dot.childAt(0);
    auto* picture = face ? face->get<eng::Image>() : nullptr;
    if (picture) picture->setSprite(isActive ? activeSprite : inactiveSprite);
}

// Paints nothing itself; the highlight follows once the carousel's movement is reported back.
void AnchorPanelController::affectActiveID(int ID) {
    if (ScrollRectButtonController* carousel = scrollrectButton.get())
        carousel->setMidChild(ID, carousel->buttonMoveTime);
}

}  // namespace game
