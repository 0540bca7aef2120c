/*
 * Turns a JSON text into an achievement object of the class its kind names. load() fetches the
 * text and passes it to parse(), which first checks what an achievement cannot do without (kind,
 * key prefix, goal) and only then makes the object and fills in the rest. The kinds table ties the
 * kind text, the catalogue's numbers and the class together. The caller owns the result.
 */
#include "game/meta/progression/ArchievementRecord.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/store/Json.hpp"
#include "game/meta/progression/ArchievementKinds.hpp"

namespace game {

namespace {

/// A kind of record: its "kind" text, the kind numbers it serves and its class.
struct Kind {
    std::string_view name;
    // Both ends belong to the range.
    int lowestType, highestType;
    std::unique_ptr<ArchievementInterface> (*make)();
};

// Gives each class a plain function of one signature, whose address fits Kind::make.
template <class T>
std::unique_ptr<ArchievementInterface> make() {
    return std::make_unique<T>();
}

// The ranges cover 0 to 16 without overlap, so a number belongs to one row. A new class needs a
// row here, or its records are refused.
constexpr Kind kinds[] = {
    {"KillEnemyArchievement", 0, 0, make<KillEnemyArchievement>},
    {"HeadshotArchievement", 1, 1, make<HeadshotArchievement>},
    {"HighScoreArchievement", 2, 2, make<HighScoreArchievement>},
    {"UseItemArchievement", 3, 3, make<UseItemArchievement>},
    {"PlayTwoPlayerModeArchievement", 4, 4, make<PlayTwoPlayerModeArchievement>},
    {"UseWeaponKillEnemyArchievement", 5, 5, make<UseWeaponKillEnemyArchievement>},
    {"BuyCoinsArchievement", 6, 6, make<BuyCoinsArchievement>},
    {"OnlineTopAchievement", 7, 11, make<OnlineTopAchievement>},
    {"PlayMultiplayerModeAchievement", 12, 12, make<PlayMultiplayerModeAchievement>},
    {"WinMultiplayerModeAchievement", 13, 13, make<WinMultiplayerModeAchievement>},
    {"WinCountdownAchievement", 14, 14, make<WinCountdownAchievement>},
    {"WinSurvivalAchievement", 15, 15, make<WinSurvivalAchievement>},
    {"OnlinePlayAllinAchievement", 16, 16, make<OnlinePlayAllinAchievement>},
};

// The match is exact, including case; an empty name finds nothing.
const Kind* kindNamed(std::string_view name) {
    for (const Kind& k : kinds)
        if (k.name == name) return &k;
    return nullptr;
}

std::string what(std::string_view name) {
    return fmt::format("the achievement record \"{}\"", name);
}

}  // namespace

std::unique_ptr<ArchievementInterface> ArchievementRecord::parse(std::string_view text, std::string_view name,
                                                                 int type, int chestCount) {
    const nlohmann::json record = eng::json::parse(text, what(name));
    if (record.is_discarded()) return nullptr;
    if (!record.is_object()) {
        eng::json::logUnreadable(what(name), "not an object");
        return nullptr;
    }
    const std::string kindName = eng::json::value<std::string>(record, "kind", "");
    const Kind* kind = kindNamed(kindName);
    // Text and number must agree: "HeadshotArchievement" under an entry of kind 0 is refused,
    // "OnlineTopAchievement" passes with 7 to 11. The null test must stay first, since the others
    // read through the pointer.
    if (!kind || type < kind->lowestType || type > kind->highestType) {
        eng::json::logUnreadable(what(name),
                                 fmt::format("its kind \"{}\" is not one of kind {}", kindName, type));
        return nullptr;
    }
    // The prefix keeps each achievement's progress apart from every other key of the store.
    const std::string prefKey = eng::json::value<std::string>(record, "prefKey", "");
    if (prefKey.empty()) {
        eng::json::logUnreadable(what(name), "it has no key prefix");
        return nullptr;
    }
    // The default of 0 lies below the smallest goal, so a missing goal fails the same test as a
    // bad one.
    const int goal = eng::json::value<int>(record, "maximumValue", 0);
    if (goal < 1) {
        eng::json::logUnreadable(what(name), "its goal is not a count of at least 1");
        return nullptr;
    }

    std::unique_ptr<ArchievementInterface> a = kind->make();
    a->maximumValue = goal;
    a->prefKey = prefKey;
    // A negative start is raised to 0, so -5 reads as 0.
    a->defaultValue = std::max(eng::json::value<int>(record, "defaultValue", 0), 0);
    a->bonusCoins = std::max(eng::json::value<int>(record, "bonusCoins", 0), 0);
    a->bonusCoinPrefKey = eng::json::value<std::string>(record, "bonusCoinPrefKey", "");
    a->completedOrder = eng::json::value<int>(record, "completedOrder", 0);
    a->rewardOnceADay = eng::json::value<bool>(record, "rewardOnceADay", true);
    a->chestID = eng::json::value<int>(record, "chestID", -1);
    // -1 means no chest and passes silently. With 3 chests, 0 to 2 are kept, while 3 or -2 is
    // logged and becomes -1; the achievement itself stays usable.
    if (a->chestID < -1 || a->chestID >= chestCount) {
        eng::log::error(
            fmt::format("{} names chest {}, which does not exist: it grants none", what(name), a->chestID));
        // Replaced only after the log line, which shows the number as the record had it.
        a->chestID = -1;
    }
    // Only this class has a rank; a record without one stands for the first place.
    if (auto* top = dynamic_cast<OnlineTopAchievement*>(a.get()))
        top->rank = std::max(eng::json::value<int>(record, "rank", 0), 0);
    return a;
}

std::unique_ptr<ArchievementInterface> ArchievementRecord::load(std::string_view name, int type,
                                                                int chestCount) {
    // For "KillEnemyArchievement50" the resource is "Achievements/KillEnemyArchievement50".
    const std::optional<std::string> text = eng::Resources::loadText(std::string(folder) + std::string(name));
    return text ? parse(*text, name, type, chestCount) : nullptr;
}

}  // namespace game
