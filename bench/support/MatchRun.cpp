/*
 * Finds a busy frame of the endless match to measure. `busy` opens a platform per seed, loads the
 * match, steps it to the wanted frame and then goes on frame by frame, taking a census after each,
 * until one qualifies. The caller gets the run stopped at that frame, with its platform and data
 * folder still its own.
 */
#include "bench/support/MatchRun.hpp"

#include <fmt/format.h>

#include "bench/support/HeadlessGame.hpp"
#include "bench/support/MatchCensus.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/tutorial/GuidePref.hpp"

namespace bench {

std::unique_ptr<MatchRun> MatchRun::open(std::optional<eng::RendererKind> renderer, unsigned seed) {
    std::unique_ptr<MatchRun> m(new MatchRun);
    m->dataDir_ = freshDataDir("bowstring-match");
    m->platform_ = startHeadless(m->dataDir_, seed, renderer);
    eng::GameObject& player = eng::GameObject::create("Autoplay");
    auto& autoplay = player.add<game::AutoplayArcher>();
    autoplay.report = [](const std::string&) {};
    m->autoplay_ = &autoplay;
    // The archer is made before any match is loaded, and `loadMatch` would otherwise drop it with
    // the old scene.
    eng::keepAcrossLoads(player);
    return m;
}

std::unique_ptr<MatchRun> MatchRun::busy(std::string& error, std::optional<eng::RendererKind> renderer, Moment moment) {
    std::string held;
    for (unsigned t = 0; t < kSeedTries; ++t) {
        // A moment with seed 4 tries 4, 14, 24 and so on up to 54.
        unsigned seed = moment.seed + t * kSeedStep;
        auto m = open(renderer, seed);
        m->seed_ = seed;
        m->loadMatch();
        m->engine().step(moment.from);
        m->frame_ = moment.from;
        // Kept apart from the running census because the error text reports what the match held at
        // `from`, not at the last frame tried.
        MatchCensus atFrame = MatchCensus::take();
        MatchCensus census = atFrame;
        while (!census.busy() && m->frame_ < moment.from + kBusySlack) {
            m->engine().frame();
            ++m->frame_;
            census = MatchCensus::take();
        }
        if (census.busy()) return m;
        held += fmt::format("{}seed {}: {}", held.empty() ? "" : "; ", seed, atFrame.describe());
    }
    error = fmt::format("no match busy from frame {} within {} frames ({})", moment.from, kBusySlack, held);
    return nullptr;
}

void MatchRun::loadMatch() {
    // The figures are of the match as it is played after the first one: no lesson holds it.
    for (const game::GameBooleanPreference* flag :
         {&game::GuidePref::isAimingGuided, &game::GuidePref::isBoomGuided, &game::GuidePref::isItemGuided})
        flag->setValue(true);
    eng::Scenes::loadNow("PlayingScene");
}

bool MatchRun::matchReady() {
    game::PlayingSceneController* match = game::PlayingSceneController::i.get();
    if (!match || !game::PlayingSceneController::playing) return false;
    game::StickmanArcherCharacter* player = match->player.get();
    return player && player->archer() && player->archer()->alive();
}

MatchRun::~MatchRun() {
    // The platform goes first, since it keeps its data in the folder removed below; the error code
    // keeps a failed removal from throwing out of the destructor.
    platform_.reset();
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace bench
