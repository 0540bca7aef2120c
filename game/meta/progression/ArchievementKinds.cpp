/*
 * Words the row text for several kinds of achievement and picks the weapon for the one that asks
 * for kills with a given weapon. resetArchievement() stores that pick, and description() reads it
 * back through weaponOfTheDay().
 */
#include "game/meta/progression/ArchievementKinds.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/TextFormat.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"

namespace game {

std::string GoalArchievement::description() const {
    return eng::TextFormat::composite(GameLanguage::getText(textID_), {std::int64_t{maximumValue}});
}

std::string UseWeaponKillEnemyArchievement::description() const {
    const std::string& weapon = WeaponPref::weapons()[static_cast<std::size_t>(weaponOfTheDay())].name;
    return eng::TextFormat::composite(GameLanguage::getText("AchievementUseWeaponKillEnemy"),
                                      {weapon, std::int64_t{maximumValue}});
}

void UseWeaponKillEnemyArchievement::resetArchievement() {
    // When UpdateTodayAchievement() calls this, its transaction is open, so the new weapon is
    // stored together with the restarted counter.
    weaponID.setValue(pickWeaponOfTheDay());
}

int UseWeaponKillEnemyArchievement::weaponOfTheDay() const {
    const int stored = weaponID.getValue();
    // The stored number is a position in the weapon list; with 10 weapons, a stored 99 falls back
    // to 0.
    return stored >= 0 && stored < static_cast<int>(WeaponPref::weapons().size()) ? stored : 0;
}

int UseWeaponKillEnemyArchievement::pickWeaponOfTheDay() {
    std::vector<const WeaponPref::WeaponProperty*> owned, notOwned;
    for (const auto& weapon : WeaponPref::weapons())
        (weapon.isTakeOwn() ? owned : notOwned).push_back(&weapon);
    // The first weapon is always owned, so the draw always has one to pick.
    int pick =
        owned.empty()
            ? 0
            : owned[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(owned.size())))]->index;
    // One time in two the owned weapon gives way to the cheapest one not owned: among prices 500,
    // 200 and 300 it is the one for 200. On equal prices the stable sort keeps catalogue order.
    if (!notOwned.empty() && eng::Random::range(0, 2) == 0) {
        std::stable_sort(notOwned.begin(), notOwned.end(),
                         [](const auto* a, const auto* b) { return a->price < b->price; });
        pick = notOwned.front()->index;
    }
    return pick;
}

std::string BuyCoinsArchievement::description() const {
    return eng::TextFormat::composite(GameLanguage::getText("AchievementBuyCoins"), {});
}

std::string OnlineTopAchievement::description() const {
    // rank counts from 0, so rank 0 is written as 1.
    return eng::TextFormat::composite(GameLanguage::getText("AchievementOnlineTopRank"),
                                      {std::int64_t{rank} + 1});
}

}  // namespace game
