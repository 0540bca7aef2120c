// A purchase, a reward or a renewal killed at each moment of its store writes: a game process runs
// one step on its real store and kills itself (SIGKILL) as the n-th of the step's statements starts
// or returns, for every n; the store then holds the state from before the step or from after it,
// never a part of it (coins taken without the character, a reward paid but not marked as paid, a
// day's value without its day).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.hpp"
#include "engine/Platform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/items/PowerShotController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/save/OrderIntegerPreference.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/catalogue/PowerButtonPref.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/meta/kill/Holdings.hpp"
#include "game/meta/kill/KilledAtWrite.hpp"
#include "game/meta/kill/StoreWriteLog.hpp"
#include "game/meta/offers/FirstPlayButtonController.hpp"
#include "game/meta/offers/FirstPlayPref.hpp"
#include "game/meta/offers/TrialGameCompleteController.hpp"
#include "game/meta/progression/ArchievementList.hpp"
#include "game/meta/rewards/DailyRewardController.hpp"
#include "game/meta/rewards/DailyRewardPref.hpp"
#include "game/meta/rewards/FreeVideoBenefitController.hpp"
#include "game/meta/rewards/ShopChestList.hpp"
#include "game/meta/rewards/ShopChestPref.hpp"
#include "game/meta/rewards/VideoAdsShopPackageItemController.hpp"
#include "game/meta/rewards/VideoRewardController.hpp"
#include "game/meta/shop/ItemShopController.hpp"
#include "game/meta/shop/ShopCoinVideoAdsItemController.hpp"
#include "game/meta/shop/WeaponItemController.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"
#include "game/services/share/RateMeController.hpp"
#include "support/TempDir.hpp"

namespace kill_test {
namespace {

namespace fs = std::filesystem;
using game::GamePref;
using game::ShopArmorList;
using game::WeaponPref;

/// 15 January 2023, noon UTC.
constexpr std::int64_t kNow = 1'673'784'000'000;

// A step: what makes it possible, the step itself, and the state it moves from one value to another.
struct Step {
    const char* name;
    void (*setUp)();
    void (*run)();
    std::string (*state)();
};

void PrintTo(const Step& s, std::ostream* os) {
    *os << s.name;
}

// The character won with videos below.
constexpr int kVideoCharacter = 2;

// The player's state as the game reads it: holdings, the selected character, the videos watched
// toward one, and whether today's first-play bonus was paid.
std::string player() {
    return Holdings::read().text() +
           fmt::format(" selected {} videos {}", ShopArmorList::getCurrentArmor().index,
                       ShopArmorList::armors()[kVideoCharacter].pref().getAds()) +
           (game::FirstPlayPref::isTodayRewarded() ? " rewarded today" : "");
}

// A value renewed each day, drawn as 7 today; it was 3 yesterday.
game::OrderIntegerPreference daily() {
    return {[] { return 7; }, [] { return std::string("15/01/2023"); }, "daily", 0};
}

// The day's value as stored, without renewing it.
std::string dailyState() {
    return fmt::format("{} of {}", eng::store().getInt(daily().valueKey, -1),
                       eng::store().getString(daily().orderKey));
}

// The balance beside what the shop's items tab, its free coins and the rate-me prompt store with it.
std::string shopState() {
    return fmt::format("{} coins, {} health, video at {}, {}", GamePref::getCoin(), game::ItemPref::getHealthItem(),
                       game::ShopCoinVideoAdsItemController::LastVideoAdsTime().getValue(),
                       game::RateMeController::isRated() ? "rated" : "not rated");
}

// A rewarded video watched to the end for the coins tab's offer, answered a frame later.
void watchVideoForCoins() {
    eng::GameObject::create("Offer").add<game::ShopCoinVideoAdsItemController>().ButtonTouched();
    eng::Engine::current().step(3);
}

// The weapons beside which one is active.
std::string weaponState() {
    return Holdings::read().text() + fmt::format(" active {}", WeaponPref::GetNextUseWeapon());
}

// The weapons tab's buy button of weapon 1.
void buyWeaponFromItsRow() {
    eng::GameObject& row = eng::GameObject::create("Row");
    row.setActive(false);
    row.add<game::WeaponItemController>().WeaponID = 1;
    row.setActive(true);
    row.get<game::WeaponItemController>()->buyButtonClicked();
}

// The balances, the items and the free-video ladder's day and steps.
std::string rewardState() {
    return shopState() +
           fmt::format(", {} diamonds, {} power, {} shield, {} freeze, ladder {} on {}",
                       GamePref::getDiamond(), game::ItemPref::getSuperDamageItem(),
                       game::ItemPref::getShieldItem(), game::ItemPref::getFreezeItem(),
                       game::FreeVideoBenefitController::count(),
                       eng::store().getString(game::FreeVideoBenefitController::FreeVideoBenefitKey));
}

// A rewarded video watched to the end for the ladder's first step, answered a frame later.
void watchVideoForTheLadder() {
    eng::GameObject::create("Ladder").add<game::FreeVideoBenefitController>().Button1Clicked();
    eng::Engine::current().step(3);
}

// A package of two of each item for a rewarded video.
void watchVideoForAPackage() {
    auto& package = eng::GameObject::create("Package").add<game::VideoAdsShopPackageItemController>();
    package.RewardHealth = package.RewardPower = package.RewardShield = 2;
    package.ButtonClicked();
    eng::Engine::current().step(3);
}

// The in-match video reward's offer drawn and collected.
void collectTheVideoReward() {
    auto& reward = eng::GameObject::create("VideoReward").add<game::VideoRewardController>();
    for (const char* name : {"health", "super damage", "shield", "freeze"})
        reward.itemsInfo.push_back({name, nullptr});
    reward.UpdateContent();
    reward.collectButton();
}

// The power shots of a match whose player is the one fighter standing.
class OneFighterPower : public eng::Cloneable<OneFighterPower, game::PowerShotController> {
public:
    eng::Ref<game::StickmanArcherCharacter> fighter;

protected:
    game::StickmanArcherCharacter* currentPlayer() const override { return fighter.get(); }
    game::ItemPanelController* itemPanel() const override { return nullptr; }
};

// A power shot paid with coins, which also turns the stored switch off.
void payPowerShotWithCoins() {
    content::registerAll();
    eng::GameObject& o = eng::instantiate(*eng::Resources::loadTemplate("Bowman"));
    auto& power = eng::GameObject::create("Power").add<OneFighterPower>();
    power.fighter = o.get<game::StickmanArcherCharacter>();
    power.UpdateState();
    power.fighter->archer()->onShotArrow();
}

std::string powerState() {
    return fmt::format("{} coins, {} super arrows, switch {}", GamePref::getCoin(),
                       game::ItemPref::getSuperDamageItem(), game::PowerButtonPref::IsPower() ? "on" : "off");
}

// The player's state beside the chests owned.
std::string chestState() {
    return player() + fmt::format(" chests {} {} {}", game::ShopChestPref::getChest(0),
                                  game::ShopChestPref::getChest(1), game::ShopChestPref::getChest(2));
}

// The daily reward's ladder and day beside the balance and the items it pays.
std::string dailyRewardState() {
    return shopState() + fmt::format(", {} power, {} shield, {} freeze, ladder at {}{}",
                                     game::ItemPref::getSuperDamageItem(), game::ItemPref::getShieldItem(),
                                     game::ItemPref::getFreezeItem(),
                                     eng::store().getInt(game::DailyRewardPref::todayRewardDayIDKey),
                                     game::DailyRewardPref::isTodayRewarded() ? ", today collected" : "");
}

// The daily reward's popup, as the start screen opens it.
game::DailyRewardController& dailyReward() {
    return eng::GameObject::create("Daily Reward").add<game::DailyRewardController>();
}

// The weapon try-out's end screen buying weapon 1 and making it the active one.
void buyTheWeaponTried() {
    game::TrialSceneController::weaponID = 1;
    eng::GameObject::create("TrialWeaponGameOver").add<game::TrialGameCompleteController>().buy();
    game::TrialSceneController::weaponID = 0;
}

// An achievement's progress and what its claim pays, read from the store as it stands.
std::string achievementState(const char* prefix) {
    const auto& store = eng::store();
    const auto key = [&](const char* field) { return std::string(prefix) + field; };
    return fmt::format(
        "{} coins, counter {}, claims {}, claimed {}, restarted {}, weapon {}, chests {} {} {}",
        GamePref::getCoin(), store.getInt(key("value"), -1), store.getInt(key("count")),
        store.getString(key("time")), store.getString(key("check")), store.getInt("Achievement_WeaponID", -1),
        store.getInt("chest0"), store.getInt("chest1"), store.getInt("chest2"));
}

// A fresh catalogue, restarted for the day, whose achievement of entry `entry` stands at `counter`.
void achievementAt(int entry, int counter) {
    game::ArchievementList::reset();
    for (const auto& info : game::ArchievementList::instance().archievements) (void)info.script();
    game::ArchievementList::instance().archievements[static_cast<std::size_t>(entry)].script()->addCount(
        counter);
}

// Claims the achievement of that entry.
void claimAchievement(int entry) {
    game::ArchievementList::instance().archievements[static_cast<std::size_t>(entry)].script()->setPicked();
}

// The real platform headless, keeping the store in `dir` (in memory when empty).
std::unique_ptr<eng::Platform> startGame(const fs::path& dir) {
    eng::PlatformOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.engine.virtualClock = true;
    return eng::Platform::start(options);
}

// The state before the step and after it, in a store in memory. The platform is gone again before
// any game process is forked.
std::pair<std::string, std::string> beforeAndAfter(const Step& step) {
    auto platform = startGame({});
    eng::setStore(eng::PreferenceStore::inMemory());
    step.setUp();
    std::pair<std::string, std::string> states{step.state(), ""};
    step.run();
    states.second = step.state();
    eng::setStore(nullptr);
    return states;
}

// Runs the step in a game process on `dir`, killed at the `moment`-th moment of the step's store
// writes; whether the kill came before the step ended.
bool runKilledAt(const Step& step, const fs::path& dir, int moment) {
    return killedAtWrite(
        moment,
        [&] {
            auto platform = startGame(dir);
            if (platform) step.setUp();
            return platform;
        },
        [&] { step.run(); });
}

class StepKillTest : public ::testing::TestWithParam<Step> {
protected:
    void SetUp() override {
        eng::log::setQuiet(true);
        eng::LocalClock::setOverride(kNow);
    }
    void TearDown() override {
        eng::setStore(nullptr);
        eng::LocalClock::setOverride(std::nullopt);
    }
};

TEST_P(StepKillTest, KilledAtAnyWriteTheStepIsWholeOrUndone) {
    const auto [before, after] = beforeAndAfter(GetParam());
    ASSERT_NE(before, after) << "the step changes nothing";
    // Every moment until the step runs to its end unkilled; a step of a hundred moments is broken.
    int moment = 1;
    for (;; ++moment) {
        ASSERT_LT(moment, 100);
        testing_support::TempDir dir;
        const bool killed = runKilledAt(GetParam(), dir.path(), moment);
        eng::log::Capture log;
        eng::setStore(eng::PreferenceStore::open(dir.path()));
        const std::string state = GetParam().state();
        EXPECT_EQ(log.count(eng::log::Level::Error), 0)
            << "moment " << moment << ": " << log.lines().front().text;
        if (!killed) {
            EXPECT_EQ(state, after) << "the step ran to its end";
            break;
        }
        EXPECT_TRUE(state == before || state == after)
            << "killed at moment " << moment << ", the store holds " << state << ": neither " << before
            << " before the step nor " << after << " after it";
        eng::setStore(nullptr);
    }
    EXPECT_GT(moment, 1) << "the step wrote nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepKillTest,
    ::testing::Values(
        Step{"AchievementClaimed", [] { achievementAt(0, 50); }, [] { claimAchievement(0); },
             [] { return achievementState("KillEnemyArchievement50_"); }},
        Step{"AchievementClaimedWithAChest", [] { achievementAt(11, 100); }, [] { claimAchievement(11); },
             [] { return achievementState("UseItemArchievement100_"); }},
        Step{"AchievementClaimedThatStartsOver", [] { achievementAt(24, 3); }, [] { claimAchievement(24); },
             [] { return achievementState("PlayMultiplayerModeAchievement2_"); }},
        Step{"AchievementsCountedOverTheirTiers", [] { achievementAt(8, 9); },
             [] { game::ArchievementList::instance().addUseItemArchievement(1); },
             [] {
                 return achievementState("UseItemArchievement10_") + achievementState("UseItemArchievement100_");
             }},
        Step{"AchievementRestartedForTheDay",
             [] {
                 game::ArchievementList::reset();
                 eng::store().setString("UseWeaponKillEnemyArchievement30_check", "14/01/2023");
                 eng::store().setInt("UseWeaponKillEnemyArchievement30_value", 12);
                 eng::store().setInt("Achievement_WeaponID", 6);
                 eng::Random::seed(7);
             },
             [] { (void)game::ArchievementList::instance().archievements[15].script(); },
             [] { return achievementState("UseWeaponKillEnemyArchievement30_"); }},
        Step{"CharacterForCoins", [] { GamePref::addCoin(8000); },
             [] { ShopArmorList::armors()[1].buyWithCoin(); }, player},
        Step{"CharacterForDiamonds", [] { GamePref::addDiamond(600); },
             [] { ShopArmorList::armors()[3].buyWithDiamond(); }, player},
        Step{"CharacterForTheLastVideo",
             [] {
                 const auto& armor = ShopArmorList::armors()[kVideoCharacter];
                 armor.pref().addAds(armor.video - 1);
             },
             [] { ShopArmorList::armors()[kVideoCharacter].addVideo(); }, player},
        Step{"WeaponForCoins", [] { GamePref::addCoin(600); }, [] { WeaponPref::weapons()[1].buy(false); },
             player},
        Step{"WeaponBoughtAndMadeActive", [] { GamePref::addCoin(600); }, buyWeaponFromItsRow, weaponState},
        Step{"LadderStepForAVideo", [] { game::FreeVideoBenefitController::isAvailable(); },
             watchVideoForTheLadder, rewardState},
        Step{"PackageForAVideo", [] {}, watchVideoForAPackage, rewardState},
        Step{"VideoRewardCollected", [] {}, collectTheVideoReward, rewardState},
        Step{"FirstPlayReward", [] {}, [] { game::FirstPlayButtonController::Reward(); }, player},
        Step{"ItemForCoins", [] { GamePref::addCoin(70); },
             [] { eng::GameObject::create("Items").add<game::ItemShopController>().buyHealth(); }, shopState},
        Step{"CoinsForAVideo", [] {}, watchVideoForCoins, shopState},
        Step{"CoinsForRating", [] {},
             [] { eng::GameObject::create("Rate Me").add<game::RateMeController>().rate(); }, shopState},
        Step{"PowerShotForCoins",
             [] {
                 GamePref::addCoin(300);
                 game::ItemPref::addSuperDamageItem(-game::ItemPref::getSuperDamageItem());
                 game::PowerButtonPref::SetPower(true);
             },
             payPowerShotWithCoins, powerState},
        Step{"ChestForDiamonds", [] { GamePref::addDiamond(300); }, [] { game::ShopChestList::chests()[1].buy(); },
             chestState},
        Step{"ChestOpenedWithACharacter", [] { game::ShopChestList::chests()[2].addNumber(1); },
             [] { game::ShopChestList::chests()[2].open(0, [](int) { return 0; }); }, chestState},
        Step{"DailyRewardCollected", [] {}, [] { dailyReward().CollectButton(); }, dailyRewardState},
        Step{"DailyRewardNextDayForAVideo", [] { dailyReward().CollectButton(); },
             [] {
                 dailyReward().FreeCollectButton();
                 eng::Engine::current().step(3);
             },
             dailyRewardState},
        Step{"WeaponBoughtOnTheTryOutsEnd", [] { GamePref::addCoin(600); }, buyTheWeaponTried,
             [] { return player() + fmt::format(" active {}", WeaponPref::GetNextUseWeapon()); }},
        Step{"DailyValueRenewed", [] { daily().UpdateValue(3, "14/01/2023"); }, [] { daily().getValue(); },
             dailyState}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kill_test
