/*
 * Picks the arena backdrop and shows it. start() takes an index from choose() and sets that row's
 * sprite; choose() draws only when no index is stored or a renewal was requested. Index and
 * request are static, so they outlast the component, and each new run resets them.
 */
#include "game/foundation/scenes/RandomBackgroundController.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/RunState.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "game/foundation/util/FrequencyArray.hpp"

namespace game {

namespace {
// Each run of the game draws its first backdrop afresh.
[[maybe_unused]] const bool backdropPerRun = eng::resetEachRun([] {
    RandomBackgroundController::lastbackgroundIndex = -1;
    RandomBackgroundController::renewBackground = false;
});
}  // namespace

std::shared_ptr<eng::Sprite> RandomBackgroundController::BackgroundResourceInfo::getSprite() const {
    return eng::SpriteRegistry::load(ResourcesName);
}

// Row position is the stored index, and it doesn't follow the numbers in the names:
// "gameplay.backgroud3" is index 5.
std::vector<RandomBackgroundController::BackgroundResourceInfo> RandomBackgroundController::table() {
    return {{"gameplay.backgroud1", 4},    {"gameplay.backgroud2", 4},    {"gameplay.backgroud4", 3},
            {"gameplay.backgroud5", 2.6f}, {"gameplay.backgroud6", 2.6f}, {"gameplay.backgroud3", 1.8f}};
}

int RandomBackgroundController::choose() {
    std::vector<BackgroundResourceInfo> rows = table();
    if (lastbackgroundIndex >= 0 && !renewBackground) return lastbackgroundIndex;
    std::vector<FrequencyArray<int>::Element> elements;
    for (int i = 0; i < int(rows.size()); ++i) elements.push_back({i, rows[i].ratio});
    FrequencyArray<int> pick(std::move(elements));
    // A result equal to the previous index is drawn again; the size test keeps a one-row table
    // from looping forever.
    int index = pick.GetRandomValue();
    while (index == lastbackgroundIndex && rows.size() >= 2) index = pick.GetRandomValue();
    lastbackgroundIndex = index;
    renewBackground = false;
    return index;
}

void RandomBackgroundController::start() {
    // Logged before choose(), which clears the flag on a draw.
    eng::log::info(fmt::format("{}_{}", float(eng::Time::time()), renewBackground ? "True" : "False"));
    std::vector<BackgroundResourceInfo> rows = table();
    // Runs even without an image, so the request is used up either way.
    int index = choose();
    if (eng::Image* picture = image.get(); picture && index >= 0 && index < int(rows.size()))
        picture->setSprite(rows[index].getSprite());
}

}  // namespace game
