/*
 * Holds the table of achievements and routes progress to them by kind number. The constructor
 * stores names and kinds only; a record is read when script() is first called for its entry, which
 * also restarts the achievement for the day. Additions collect the loaded tiers of a kind first
 * and then grow their counters in one transaction, while the queries walk the table in order.
 * Entries whose record was refused give null and are passed over throughout.
 */
#include "game/meta/progression/ArchievementList.hpp"

#include <algorithm>

#include "engine/store/PreferenceStore.hpp"
#include "game/meta/progression/AchievementButtonController.hpp"
#include "game/meta/progression/ArchievementKinds.hpp"
#include "game/meta/progression/ArchievementRecord.hpp"
#include "game/meta/rewards/ShopChestList.hpp"

namespace game {

namespace {

// Hands out the owning pointer itself, so that instance() can fill it and reset() can empty it.
std::unique_ptr<ArchievementList>& shared() {
    static std::unique_ptr<ArchievementList> list;
    return list;
}

}  // namespace

ArchievementList::ArchievementList() {
    struct Entry {
        const char* name;
        int type;
    };
    // Order matters: where one achievement must answer for several, the first match is taken. Each
    // number must also fit the record's kind, or the record is refused: "OnlineTopAchievement3"
    // has 9, inside that kind's 7 to 11.
    constexpr Entry entries[] = {{"KillEnemyArchievement50", 0},
                                 {"KillEnemyArchievement150", 0},
                                 {"KillEnemyArchievement500", 0},
                                 {"HeadshotArchievement30", 1},
                                 {"HeadshotArchievement150", 1},
                                 {"HeadshotArchievement500", 1},
                                 {"HighScoreArchievement2", 2},
                                 {"HighScoreArchievement10", 2},
                                 {"UseItemArchievement10", 3},
                                 {"UseItemArchievement30", 3},
                                 {"UseItemArchievement50", 3},
                                 {"UseItemArchievement100", 3},
                                 {"PlayTwoPlayerModeArchievement5", 4},
                                 {"PlayTwoPlayerModeArchievement20", 4},
                                 {"PlayTwoPlayerModeArchievement50", 4},
                                 {"UseWeaponKillEnemyArchievement30", 5},
                                 {"UseWeaponKillEnemyArchievement100", 5},
                                 {"BuyCoinsAchievement", 6},
                                 {"OnlineTopAchievement1", 7},
                                 {"OnlineTopAchievement2", 8},
                                 {"OnlineTopAchievement3", 9},
                                 {"OnlineTopAchievement4", 10},
                                 {"OnlineTopAchievement5", 11},
                                 {"PlayMultiplayerModeAchievement1", 12},
                                 {"PlayMultiplayerModeAchievement2", 12},
                                 {"PlayMultiplayerModeAchievement3", 12},
                                 {"WinMultiplayerModeAchievement1", 13},
                                 {"WinMultiplayerModeAchievement2", 13},
                                 {"WinMultiplayerModeAchievement3", 13},
                                 {"WinCountdownAchievement1", 14},
                                 {"WinSurvivalAchievement1", 15},
                                 {"OnlinePlayAllinAchievement1", 16}};
    for (const Entry& e : entries) archievements.emplace_back(e.name, e.type);
}

// The flag is set before the load, so a refused record is not read again and its entry stays null
// until the catalogue is reset.
ArchievementInterface* ArchievementList::ArchievementInfo::script() const {
    if (!loaded_) {
        loaded_ = true;
        script_ =
            ArchievementRecord::load(scriptName, type, static_cast<int>(ShopChestList::chests().size()));
        // Runs before any caller gets the pointer, so the first counter read already belongs to
        // today.
        if (script_) script_->UpdateTodayAchievement();
    }
    return script_.get();
}

ArchievementList& ArchievementList::instance() {
    auto& list = shared();
    // The constructor is private, which rules out std::make_unique here.
    if (!list) list.reset(new ArchievementList());
    return *list;
}

// Destroys the achievements too: references from instance() and pointers from script() must not be
// kept across this call.
void ArchievementList::reset() {
    shared().reset();
}

bool ArchievementList::addAchievementCount(int add, int type) {
    // Borrowed pointers; the catalogue entries keep ownership.
    std::vector<const ArchievementInterface*> tiers;
    // Loading a tier may restart it for the day, in a commit of its own before this one.
    for (const ArchievementInfo& info : archievements)
        if (info.type == type && info.script()) tiers.push_back(info.script());
    if (tiers.empty()) return false;
    bool reached = false;
    // Every tier's counter grows together or none does.
    eng::PreferenceStore::Transaction count(eng::store());
    if (!count.active()) return false;
    for (const ArchievementInterface* tier : tiers) {
        // Read ahead of the addition, so that only the step across the goal is reported: with a
        // goal of 50, going from 48 to 53 counts, going on from 53 does not.
        const int before = tier->pref().getValue();
        tier->addCount(add);
        // A tier claimed today still grows its counter; it is only left out of the answer.
        if (tier->isPickedRewardToday()) continue;
        if (tier->isReached() && before < tier->maximumValue) reached = true;
    }
    // The commit stands first because && stops at a false left side: the other way round, an
    // addition that reaches no goal would never be committed.
    return count.commit() && reached;
}

bool ArchievementList::addBuyCoinsAchievement(int add) {
    const bool reached = addAchievementCount(add, 6);
    AchievementButtonController::UpdateButton();
    return reached;
}

void ArchievementList::setOnlineTopAchievement(int rank) {
    for (const ArchievementInfo& info : archievements) {
        // The name is tested before script(), so this search loads no record of another kind.
        if (info.scriptName.find("OnlineTopAchievement") == std::string::npos) continue;
        // The cast of a null pointer is null, so a refused record is skipped by the same test as a
        // wrong class. The rank compared is the record's own, not the kind number.
        const auto* top = dynamic_cast<const OnlineTopAchievement*>(info.script());
        if (!top || top->rank != rank) continue;
        top->addCount(1);
        AchievementButtonController::UpdateButton();
        return;
    }
}

// If the first entry of the kind has no usable record, the next one answers.
int ArchievementList::AchievementWeaponKillEnemy() const {
    for (const ArchievementInfo& info : archievements)
        if (info.type == 5)
            if (const auto* weapon = dynamic_cast<const UseWeaponKillEnemyArchievement*>(info.script()))
                return weapon->weaponOfTheDay();
    return 0;
}

void ArchievementList::loadAll() const {
    // A new day restarts most achievements, each in a commit of its own, and a commit waits for the
    // disk: the first look at all of them (the start screen's badge) holds the restarts in one.
    // Each restart stays whole within it.
    if (std::all_of(archievements.begin(), archievements.end(), [](const auto& a) { return a.loaded(); }))
        return;
    eng::PreferenceStore::Transaction together(eng::store());
    // Runs even when the transaction did not open: the achievements still load, and only the
    // gathering of their restarts is lost.
    for (const ArchievementInfo& info : archievements) (void)info.script();
    if (together.active()) together.commit();
}

bool ArchievementList::hasUnClaimedAchievement() const {
    loadAll();
    for (const ArchievementInfo& info : archievements) {
        const ArchievementInterface* a = info.script();
        // Today's claim hides only achievements that pay once a day; the others are judged by
        // their counter alone.
        if (!a || (a->rewardOnceADay && a->isPickedRewardToday())) continue;
        if (a->isReached()) return true;
    }
    return false;
}

}  // namespace game
