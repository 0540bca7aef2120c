/*
 * Brings a level's boss fight or a two-player match to a frame worth measuring. `open` starts a
 * platform on a fresh folder, adds the autoplay and loads the scene; `busy` then alternates engine
 * frames with a census until the mode's condition holds, or gives up on that seed and opens the
 * next. The census reads global state (layers, live objects, the level controller), so it
 * describes whichever match is running, not a particular ModeRun.
 */
#include "bench/support/ModeRun.hpp"

#include <fmt/format.h>

#include "bench/support/HeadlessGame.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/body/StickmanRagdoll.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/modes/level/LevelAutoplay.hpp"
#include "game/modes/level/LevelList.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"
#include "game/modes/twoplayer/TwoPlayerAutoplay.hpp"

namespace bench {

namespace {

// Downward speed (units/s) that a falling body has and a settling one does not.
constexpr float kFallingSpeed = 100;

// Any link from the controller to the archer may be null, as before the boss has come, and each
// such gap counts as no living boss.
bool bossLives() {
    const game::LevelPlayingSceneController* match = game::LevelPlayingSceneController::i.get();
    const game::StickmanUpdater* boss = match ? match->BossUpdater.get() : nullptr;
    const game::StickmanArcherCharacter* fighter = boss ? boss->stickman.get() : nullptr;
    return fighter && fighter->archer() && fighter->archer()->alive();
}

}  // namespace

std::string ModeRun::Census::describe() const {
    return fmt::format("first side {}, second side {}, boss {}, arrows in flight {}, falling corpse bones {}",
                       sideA, sideB, bossAlive ? "alive" : "absent or dead", arrowsFlying,
                       corpseBodiesFalling);
}

ModeRun::Census ModeRun::Census::take() {
    Census c;
    const int sideA = eng::Layers::number("StickmanA"), sideB = eng::Layers::number("StickmanB");
    const int corpse = eng::Layers::number(game::StickmanRagdoll::kCorpseLayer);
    for (auto* a : eng::findAll<game::StickmanArcherController>()) {
        if (!a->alive()) continue;
        // Each comparison adds 0 or 1, so an archer on neither layer counts for neither side.
        c.sideA += a->gameObject().layer() == sideA;
        c.sideB += a->gameObject().layer() == sideB;
    }
    c.bossAlive = bossLives();
    for (auto* arrow : eng::findAll<game::ArrowController>())
        if (arrow->status() == game::ArrowController::ArrowStatus::simulating) ++c.arrowsFlying;
    // Up is positive, so a dynamic corpse bone at -120 counts as falling while one at -80, or one
    // thrown upward, does not.
    for (auto* body : eng::findAll<eng::Rigidbody2D>())
        if (body->gameObject().layer() == corpse && body->bodyType() == eng::BodyType::Dynamic &&
            body->simulated() && body->velocity().y < -kFallingSpeed)
            ++c.corpseBodiesFalling;
    return c;
}

// In the boss mode `sideB` is not asked: other living enemies do not make the moment busy without
// the boss.
bool ModeRun::busy(Mode mode, const Census& c) {
    if (mode == Mode::LevelBoss) return c.sideA >= 1 && c.bossAlive && c.arrowsFlying >= 1;
    // A falling ragdoll is rare in this match (some seeds show none in minutes of play): two arrows
    // in the air instead.
    return c.sideA >= 1 && c.sideB >= 1 && c.arrowsFlying >= 2;
}

std::unique_ptr<ModeRun> ModeRun::open(Mode mode, unsigned seed, int level,
                                       std::optional<eng::RendererKind> renderer) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<ModeRun> m(new ModeRun);
    m->dataDir_ = freshDataDir("bowstring-mode");
    m->platform_ = startHeadless(m->dataDir_, seed, renderer);
    m->seed_ = seed;
    eng::GameObject& player = eng::GameObject::create("Autoplay");
    // Both autoplays are added whatever the mode, and must outlive the scene load below to play
    // the match.
    player.add<game::LevelAutoplay>().report = [](const std::string&) {};
    player.add<game::TwoPlayerAutoplay>().report = [](const std::string&) {};
    eng::keepAcrossLoads(player);
    // Levels count from 1 and the list from 0, so level 1 takes entry 0; the two-player match
    // ignores `level`.
    if (mode == Mode::LevelBoss) {
        // Read once the store is open, as the executable does.
        game::LevelPlayingSceneController::Level = game::LevelList::at(level - 1);
        eng::Scenes::loadNow(game::LevelPlayingSceneController::Level->SceneName);
    } else {
        eng::Scenes::loadNow("TwoPlayer");
    }
    return m;
}

std::unique_ptr<ModeRun> ModeRun::busy(std::string& error, Mode mode, unsigned seed, int level,
                                       std::optional<eng::RendererKind> renderer) {
    std::string held;
    // Starting from seed 7, the tries are 7, 17, 27 and 37. A run that fails is destroyed at the
    // end of its pass, before the next platform starts.
    for (unsigned t = 0; t < kSeedTries; ++t) {
        auto m = open(mode, seed + t * kSeedStep, level, renderer);
        Census census = Census::take();
        Census most = census;
        while (!busy(mode, census) && m->frame_ < kBusySlack) {
            m->engine().frame();
            ++m->frame_;
            census = Census::take();
            // Remembers the frame with the most arrows for the error text; a tie keeps the earlier
            // one, so counts of 0, 1, 1 report the second census.
            if (census.arrowsFlying > most.arrowsFlying) most = census;
        }
        if (busy(mode, census)) return m;
        held += fmt::format("{}seed {}: {}", held.empty() ? "" : "; ", m->seed_, most.describe());
    }
    error = fmt::format("no busy moment within {} frames ({})", kBusySlack, held);
    return nullptr;
}

ModeRun::~ModeRun() {
    // The platform is shut down before its data folder is deleted, and a deletion error is dropped
    // rather than thrown from the destructor.
    platform_.reset();
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace bench
