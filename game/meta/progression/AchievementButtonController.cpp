/*
 * Works the highlight out from ArchievementList instead of keeping state, so it can be refreshed
 * at any time: onEnable() does so when the button appears, and AchievementItemController::claim()
 * does so through UpdateButton() once a claim may have changed the list.
 */
#include "game/meta/progression/AchievementButtonController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "game/meta/progression/ArchievementController.hpp"
#include "game/meta/progression/ArchievementList.hpp"

namespace game {

AchievementButtonController::AchievementButtonController() {
    static const bool registered = [] {
        eng::Handlers::add("showAchievement", &AchievementButtonController::showAchievement);
        return true;
    }();
    (void)registered;
}

void AchievementButtonController::onEnable() {
    UpdateContent();
}

void AchievementButtonController::showAchievement() {
    ArchievementController::showAchievementPopup();
}

void AchievementButtonController::UpdateContent() {
    // A button without this child still opens the window and has nothing to switch.
    if (eng::GameObject* light = gameObject().child("HighLight"))
        light->setActive(ArchievementList::instance().hasUnClaimedAchievement());
}

void AchievementButtonController::UpdateButton() {
    for (AchievementButtonController* button : eng::findAll<AchievementButtonController>(true))
        button->UpdateContent();
}

}  // namespace game
