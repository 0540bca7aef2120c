/*
 * Writes one catalogue entry into a row's child objects and passes a claim on to the achievement.
 * The row keeps only its index and IsClaimable; its texts, count and bar are read from the
 * ArchievementInterface again on each UpdateView(). ArchievementController sets achievementID
 * before it activates a row, and later reads IsClaimable to choose where to scroll.
 */
#include "game/meta/progression/AchievementItemController.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Handlers.hpp"
#include "engine/ui/Text.hpp"
#include "game/meta/progression/AchievementButtonController.hpp"
#include "game/meta/progression/ArchievementController.hpp"
#include "game/meta/progression/ArchievementList.hpp"
#include "game/meta/rewards/ShopChestList.hpp"

namespace game {

namespace {

constexpr const char* kCountColor = "<color=\"#00ffff\">";

}  // namespace

AchievementItemController::AchievementItemController() {
    static const bool registered = [] {
        eng::Handlers::add("claim", &AchievementItemController::claim);
        return true;
    }();
    (void)registered;
}

void AchievementItemController::onEnable() {
    UpdateView();
}

ArchievementInterface* AchievementItemController::achievement() const {
    const auto& entries = ArchievementList::instance().archievements;
    if (achievementID < 0 || achievementID >= static_cast<int>(entries.size())) return nullptr;
    return entries[static_cast<std::size_t>(achievementID)].script();
}

std::string AchievementItemController::countText(const ArchievementInterface& a) {
    const int v = a.pref().getValue();
    if (a.rewardOnceADay)
        return fmt::format("{}{}</color>/{}", kCountColor, std::min(v, a.maximumValue), a.maximumValue);
    // The counter of an achievement that is not daily goes back to its default after a claim, so
    // the claims are shown instead: with 2 claims the row reads 2/3 below the goal and 3/3 once it
    // is reached. The 64-bit count keeps n + 1 from overflowing at the largest int.
    const std::int64_t n = a.rewardedCount().getValue();
    return fmt::format("{}{}</color>/{}", kCountColor, a.isReached() ? n + 1 : n, n + 1);
}

float AchievementItemController::fill(const ArchievementInterface& a) {
    // A counter of 3 with a goal of 5 fills 0.6, and one past the goal stays at 1. The division
    // relies on a goal of at least 1.
    if (a.rewardOnceADay)
        return std::clamp(static_cast<float>(a.pref().getValue()) / static_cast<float>(a.maximumValue), 0.0f,
                          1.0f);
    return a.isReached() ? 1.0f : 0.0f;
}

void AchievementItemController::setText(const char* child, const std::string& text) const {
    eng::GameObject* holder = gameObject().child(child);
    if (eng::Text* t = holder ? holder->getInChildren<eng::Text>(true) : nullptr) t->setText(text);
}

void AchievementItemController::UpdateView() {
    const ArchievementInterface* a = achievement();
    if (!a || (a->rewardOnceADay && a->isPickedRewardToday())) {
        gameObject().setActive(false);
        return;
    }
    setText("Description", a->description());
    setText("Coin", std::to_string(a->getBonusCoin()));
    setText("Count", countText(*a));
    if (eng::GameObject* bar = gameObject().find("Count/Process/Top"))
        if (auto* top = bar->get<eng::Image>()) top->setFillAmount(fill(*a));
    if (a->chestID >= 0) {
        if (ChestImage)
            ChestImage->setSprite(ShopChestList::chests()[static_cast<std::size_t>(a->chestID)].getImage());
        if (ChestTranform) ChestTranform->setActive(true);
    }
    // The type is written one higher, so type 0 reads 1.
    setText(
        "Order",
        std::to_string(
            ArchievementList::instance().archievements[static_cast<std::size_t>(achievementID)].type + 1));
    IsClaimable = a->isReached();
    if (eng::GameObject* button = gameObject().child("Claim")) button->setActive(IsClaimable);
    if (eng::GameObject* look = gameObject().child("Nonclaim")) look->setActive(!IsClaimable);
}

void AchievementItemController::claim() {
    if (ArchievementInterface* a = achievement()) a->setPicked();
    // The row refreshes itself first: the window's UpdateView() skips entries claimed today, so a
    // daily row has to hide itself here before the window brings up the next tier.
    UpdateView();
    if (auto* window = gameObject().selfOrAncestors<ArchievementController>()) window->UpdateView();
    AchievementButtonController::UpdateButton();
}

}  // namespace game
