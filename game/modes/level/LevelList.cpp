/*
 * Builds the level table on the first call to levels(), then gives each row its index and save key
 * and unlocks the first level. Lookups clamp their index, so one outside the table lands on the
 * first or last level. The next level to play is cached apart from its stored value. reset() drops
 * both caches, and references handed out earlier point into the old table and must not be used
 * after it.
 */
#include "game/modes/level/LevelList.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Resources.hpp"

namespace game {

namespace {

int clampIndex(int index) {
    return std::clamp(index, 0, LevelList::kLevelCount - 1);
}

/// The first level's enemies are all of the first kind, the plain bowman.
std::vector<RandomStickmanParameter> bowmenOnly() {
    return {{{0, INT_MAX}, RandomArray({100, 0, 0, 0, 0, 0, 0, 0})}};
}

std::vector<LevelList::Level> buildTable() {
    std::vector<LevelList::Level> rows;
    rows.reserve(LevelList::kLevelCount);
    rows.push_back(LevelList::GenerateLevel(0, 3));
    rows[0].isTwoStickman = false;
    rows[0].isMove = false;
    rows[0].StickmanScoreRange = bowmenOnly();
    for (int n : {5, 8, 10, 3}) rows.push_back(LevelList::GenerateLevel(0, n));
    // From here the enemy count follows the row: row 5 has 7 bots and row 10 has 12.
    for (int row = 5; row < LevelList::kLevelCount; ++row)
        rows.push_back(LevelList::GenerateLevel(0, row + 2));

    // Defaults for every row come first because the blocks below overwrite some of them; rows 17
    // and up keep this boss.
    for (LevelList::Level& l : rows) {
        l.BossResourcesName = "Spearman Sparta";
        l.SceneName = "LevelPlaying";
    }
    const float firstBosses[] = {0.6f, 1, 1.5f};
    for (int row = 0; row < 3; ++row) {
        rows[row].HealthScale = 0.5f;
        rows[row].BossAIInfo = AIInfo{{3, 6}, 5.5f};
        rows[row].BossHealthScale = firstBosses[row];
    }
    rows[3].HealthScale = 0.5f;
    rows[3].BossHealthScale = 1.5f;
    rows[4].HealthScale = 1;
    rows[4].BossHealthScale = 1.5f;

    rows[5].ItemSpawnResourcesName = "Item Spawn 6";
    for (int row : {9, 14, 19}) rows[row].ItemSpawnResourcesName = "Item Spawn 10";

    const char* bosses[] = {"Boss Archer Start",   "Boss Snowboy",   "1-StickmanMummie",  "Spearman Sparta",
                            "4-Spearman Nasus",    "6-StickmanAxe6", "3-StickmanGrenade", "Boss Archer",
                            "Spearman Sparta",     "7-Bowman",       "5-StickmanAxe5",    "Spearman Sparta",
                            "7-StickmanAxe8",      "9-Spearman",     "2-StickmanShovel",  "Bowman Saberlight",
                            "12-StickmanMagicCard"};
    // The 17 must match the length of the boss array, whose entries go to rows 0 to 16 in order.
    for (int row = 0; row < 17; ++row) rows[row].BossResourcesName = bosses[row];

    for (int row = 5; row < LevelList::kLevelCount; ++row) {
        rows[row].HealthScale = 1;
        rows[row].BossHealthScale = 1.5f;
    }
    rows[10].SceneName = "LevelPlaying2";
    // Written by direct index, so the table needs at least 21 rows.
    rows[20].SceneName = "LevelPlaying3";
    return rows;
}

}  // namespace

void LevelList::Level::Init() {
    // The key comes from the row number, so Index must be set before this runs, and moving a level
    // within the table would hand it another level's saved score.
    Score.key = fmt::format("LS{}", Index);
    Score.defaultValue = kLocked;
}

GameMedal::LevelMedal LevelList::Level::getMedal(int score) const {
    using M = GameMedal::LevelMedal;
    // Each mark is the lowest score that earns its medal. With 3 bots the marks are 4, 6, 7 and 8,
    // so 5 is Silver, 6 is Golden and 8 is Master.
    if (score < ScoreMedalRange[1]) return M::None;
    if (score < ScoreMedalRange[2]) return M::Silver;
    if (score < ScoreMedalRange[3]) return M::Golden;
    if (score < ScoreMedalRange[4]) return M::Diamond;
    return M::Master;
}

// Index 3 with offset -5 gives -2, which at() turns into the first level.
const LevelList::Level& LevelList::Level::GetLevel(int Offset) const {
    // Far offsets cannot overflow: both ends clamp before they are added.
    return at(std::clamp(Index, 0, kLevelCount) + std::clamp(Offset, -kLevelCount, kLevelCount));
}

eng::GameObject* LevelList::Level::GetItemSpawnTemplate() const {
    return eng::Resources::loadTemplate(ItemSpawnResourcesName);
}

const std::vector<LevelList::Level>& LevelList::levels() {
    if (_levels.empty()) {
        _levels = buildTable();
        for (int i = 0; i < kLevelCount; ++i) {
            _levels[i].Index = i;
            _levels[i].Init();
        }
        // Only a locked first level is written, so a score already saved for it survives.
        if (_levels[0].Score.getValue() == kLocked) _levels[0].Score.setValue(kUnlocked);
    }
    return _levels;
}

LevelList::Level LevelList::GenerateLevel(int, int NumberOfBot) {
    Level level;
    level.NumberOfBot = NumberOfBot;
    // Every kill is worth 1 point, a headshot kill 2, and the boss is one more kill: N + 1 points for
    // a plain win, 2N + 2 when every kill is a headshot. The integer forms equal the halfway and
    // four-fifths marks between them, floored.
    const int least = NumberOfBot + 1;
    // For 5 bots, least is 6 and the marks are 0, 6, 9, 10 and 12.
    level.ScoreMedalRange = {0, least, 3 * least / 2, 9 * least / 5, 2 * least};
    return level;
}

int LevelList::NextPlayingLevel() {
    // A stored index outside the table must not hide the whole map.
    if (_NextPlayingLevel < 0) _NextPlayingLevel = clampIndex(NextPlayLevel.getValue());
    return _NextPlayingLevel;
}

void LevelList::NextPlayingLevel(int value) {
    // Changes the cache only, leaving NextPlayLevel as stored, so after reset() the stored index
    // counts again.
    _NextPlayingLevel = clampIndex(value);
}

const LevelList::Level& LevelList::at(int index) {
    return levels()[static_cast<std::size_t>(clampIndex(index))];
}

void LevelList::reset() {
    _levels.clear();
    _NextPlayingLevel = -1;
}

}  // namespace game
