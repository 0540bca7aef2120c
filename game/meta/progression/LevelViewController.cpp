/*
 * Reads the stored experience when the badge is enabled; nothing here watches for later changes,
 * so code that alters the total must call UpdateUIAll() to refresh badges already showing.
 */
#include "game/meta/progression/LevelViewController.hpp"

#include <fmt/format.h>

#include "engine/core/Objects.hpp"
#include "game/meta/progression/UserLevelList.hpp"

namespace game {

void LevelViewController::onEnable() {
    UpdateUI();
}

void LevelViewController::UpdateUI() {
    const UserLevelList::Level& level = UserLevelList::GetLevel();
    if (eng::Text* name = LevelName.get()) name->setText(fmt::format("LEVEL {}", level.Index + 1));
    if (eng::Image* bar = ImageTop.get()) bar->setFillAmount(level.GetFill());
}

void LevelViewController::UpdateUIAll() {
    for (LevelViewController* badge : eng::findAll<LevelViewController>()) badge->UpdateUI();
}

}  // namespace game
