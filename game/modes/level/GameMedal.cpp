/*
 * Answers every medal question from one constant table. A value out of range falls back to the
 * last row for its name, colour and picture, but is worth no experience.
 */
#include "game/modes/level/GameMedal.hpp"

#include "engine/render/SpriteRegistry.hpp"

namespace game {

namespace {

struct Row {
    const char* enumName;
    const char* shown;
    const char* color;
    int exp;
};

// Indexed by the enum's numeric value, so the rows must keep its order; a sixth row also means
// changing both literal 5s and the fallback 4.
constexpr Row kRows[] = {
    {"None", "", "000000", 0},
    {"Silver", "Silver", "000000", 150},
    {"Golden", "Golden", "000000", 300},
    {"Diamond", "Diamond", "0051C1", 450},
    {"Master", "Headshot Master", "C10000", 600},
};

/// The medal's row; anything out of range shows as the top medal.
const Row& row(GameMedal::LevelMedal medal) {
    int i = static_cast<int>(medal);
    return kRows[i >= 0 && i < 5 ? i : 4];
}

bool inRange(GameMedal::LevelMedal medal) {
    int i = static_cast<int>(medal);
    return i >= 0 && i < 5;
}

}  // namespace

std::string GameMedal::GetMedalName(LevelMedal medal) {
    return row(medal).shown;
}
std::string GameMedal::GetMedalColor(LevelMedal medal) {
    return row(medal).color;
}
int GameMedal::GetRewardEXP(LevelMedal medal) {
    // Tested first because row() alone would give a bad value Master's 600.
    return inRange(medal) ? row(medal).exp : 0;
}
std::string GameMedal::enumName(LevelMedal medal) {
    return row(medal).enumName;
}

std::shared_ptr<eng::Sprite> GameMedal::GetMedalImage(LevelMedal medal) {
    // Built from the enum name, not the shown one: Master loads "Medal_Master".
    return eng::SpriteRegistry::load("Medal_" + enumName(medal));
}

}  // namespace game
