/*
 * Builds one row per catalogue entry, decides which of them show and scrolls to a reward that can
 * be claimed. awake() has to fill the list of rows before onEnable() refreshes it. Opening goes on
 * in scrollRoutine(), which waits for the window's size and then calls ApplyScrollRect(); the
 * glide itself runs in a TweenAction on the window's object. Closing takes two steps: hide() only
 * sets the animator's bool, and deactive() switches the object off.
 */
#include "game/meta/progression/ArchievementController.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/foundation/util/FuncGO.hpp"
#include "game/foundation/util/TweenAction.hpp"
#include "game/meta/progression/ArchievementList.hpp"

namespace game {

ArchievementController::ArchievementController() {
    static const bool registered = [] {
        eng::Handlers::add("show", &ArchievementController::show);
        eng::Handlers::add("hide", &ArchievementController::hide);
        eng::Handlers::add("deactive", &ArchievementController::deactive);
        return true;
    }();
    (void)registered;
}

void ArchievementController::awake() {
    const auto rows = gameObject().selfOrDescendants<AchievementItemController>(true);
    if (rows.empty()) return;
    AchievementItemController& row = *rows.front();
    eng::GameObject& templateRow = row.gameObject();
    eng::GameObject* list = templateRow.parent();
    templateRow.setActive(false);
    const int count = static_cast<int>(ArchievementList::instance().archievements.size());
    for (int i = 0; i < count; ++i) {
        eng::GameObject& copy = eng::instantiate(templateRow, list);
        auto* item = copy.get<AchievementItemController>();
        // Set before setActive(true), because the row's onEnable() writes the row from this index;
        // set later, the row would first show the template's entry.
        item->achievementID = i;
        achievements.emplace_back(item);
        copy.setActive(true);
    }
    eng::destroy(templateRow);
}

void ArchievementController::onEnable() {
    UpdateView();
    // A window opened again may still have a scroll routine waiting; stopping it leaves a single
    // one to start the glide.
    stopAllRoutines();
    startRoutine(scrollRoutine());
}

eng::Animator* ArchievementController::animator() {
    if (!anim) anim = gameObject().get<eng::Animator>();
    return anim.get();
}

eng::GameObject* ArchievementController::content() const {
    return gameObject().child("Content");
}

ArchievementController* ArchievementController::getAvailableAchievementPopup() {
    // Windows outside a canvas are passed over, so showAchievementPopup() asks for a new one
    // rather than activating one of them.
    for (ArchievementController* window : eng::findAll<ArchievementController>(true))
        if (window->gameObject().selfOrAncestors<eng::Canvas>()) return window;
    return nullptr;
}

ArchievementController* ArchievementController::showAchievementPopup() {
    ArchievementController* window = getAvailableAchievementPopup();
    if (!window) window = FuncGO::InstantiatePopup<ArchievementController>(resourceName);
    if (!window) return nullptr;
    window->gameObject().setAsLastSibling();
    window->show();
    return window;
}

void ArchievementController::show() {
    gameObject().setActive(true);
    if (eng::Animator* a = animator()) a->setBool("show", true);
}

void ArchievementController::hide() {
    if (eng::Animator* a = animator()) a->setBool("show", false);
}

void ArchievementController::deactive() {
    gameObject().setActive(false);
}

void ArchievementController::UpdateView() {
    const auto& entries = ArchievementList::instance().archievements;
    const auto entryOf =
        [&](const AchievementItemController& row) -> const ArchievementList::ArchievementInfo* {
        const int id = row.achievementID;
        return id >= 0 && id < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(id)]
                                                                : nullptr;
    };
    // Catalogue order is the tier order. With three tiers of one type, the first claimed today,
    // the second shows and the third hides. The outer loop repeats this for each row of the type,
    // with the same result each time.
    for (const auto& r : achievements) {
        const auto* kind = r ? entryOf(*r) : nullptr;
        if (!kind) continue;
        bool first = true;
        for (const auto& other : achievements) {
            const auto* entry = other ? entryOf(*other) : nullptr;
            if (!entry || entry->type != kind->type) continue;
            // A tier whose record did not load has nothing to show or claim.
            const ArchievementInterface* a = entry->script();
            if (!a || a->isPickedRewardToday()) continue;
            if (first) {
                other->gameObject().setActive(true);
                other->UpdateView();
                first = false;
            } else {
                other->gameObject().setActive(false);
            }
        }
    }
}

std::optional<float> ArchievementController::scrollTarget(const AchievementItemController& row) const {
    const eng::ScrollRect* view = scrollRect.get();
    const eng::RectTransform* list = view ? view->content().get() : nullptr;
    const eng::RectTransform* rect = row.gameObject().rectTransform();
    if (!list || !rect) return std::nullopt;
    const auto rowCorners = rect->worldCorners();
    const auto listCorners = list->worldCorners();
    const float h = rowCorners[1].y - rowCorners[0].y;
    const float c = (rowCorners[0].y + rowCorners[1].y) / 2;
    const float top = listCorners[1].y, bottom = listCorners[0].y;
    // A list no taller than the row has nowhere to scroll to.
    const float span = top - h / 2 - (h / 2 + bottom);
    if (!(span > 0)) return std::nullopt;
    // The lowest place a row's centre can take maps to 0 and the highest to 1. For a list from 0
    // to 1000 and a row 100 tall centred at 725, span is 950 - 50 = 900 and the result is (725 -
    // 50) / 900 = 0.75.
    return std::clamp((c - (h / 2 + bottom)) / span, 0.0f, 1.0f);
}

void ArchievementController::ApplyScrollRect() {
    eng::ScrollRect* view = scrollRect.get();
    if (!view) return;
    view->setEnabled(true);
    AchievementItemController* claimable = nullptr;
    for (AchievementItemController* row : gameObject().selfOrDescendants<AchievementItemController>())
        if (row->IsClaimable) {
            claimable = row;
            break;
        }
    if (!claimable) return;
    // Ends a glide left from an earlier opening, so that two do not pull the list at once. It
    // removes every TweenAction on this object, so an unrelated one placed here would end too.
    gameObject().destroyAll<TweenAction>();
    const std::optional<float> target = scrollTarget(*claimable);
    if (!target) return;
    const float from = view->normalizedPosition().y, to = *target;
    TweenAction& glide = TweenAction::addTweenAction(gameObject(), {}, {0, 1}, scrollSeconds, ScrollCurve);
    glide.ignoreTimeScale(true).clampDeltaTime = scrollStepLimit;
    // The glide gives way to the player: a drag takes the list from it.
    glide.action = [list = eng::Ref<eng::ScrollRect>(view), self = eng::Ref<TweenAction>(&glide), from,
                    to](float eased) {
        if (!list || list->isDragging()) {
            if (self) eng::destroy(*self);
            return;
        }
        eng::Vec2 position = list->normalizedPosition();
        // Going from 1 to 0.75, an eased value of 0.5 gives 0.875. The clamp keeps a curve that
        // overshoots between the two ends, and the horizontal position stays as it was.
        position.y = from + (to - from) * std::clamp(eased, 0.0f, 1.0f);
        list->setNormalizedPosition(position);
    };
}

eng::Routine ArchievementController::scrollRoutine() {
    // A window without a "Content" child counts as full size, so the wait below ends at once.
    const eng::Ref<eng::GameObject> grown(content());
    // The rows have their places only once the opening animation has grown the window to its size.
    const auto full = [grown] { return !grown || grown->transform().localScale().x >= 1; };
    // Each round checks the size and then lets a frame end, so three such waits pass before
    // scrollTarget() reads the rows' world corners.
    for (int i = 0; i < 3; ++i) {
        co_await eng::wait::until(full);
        co_await eng::wait::endOfFrame();
    }
    ApplyScrollRect();
}

}  // namespace game
