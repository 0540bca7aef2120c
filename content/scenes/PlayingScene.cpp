#include "content/scenes/PlayingScene.hpp"
#include "content/templates/ArenaTemplates.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/scenes/EnemySpawnerSetup.hpp"
#include "content/scenes/ItemPanelHud.hpp"
#include "content/scenes/MatchLessons.hpp"
#include "content/scenes/MatchMenus.hpp"
#include "content/scenes/MatchPieces.hpp"
#include "content/templates/AimPieces.hpp"
#include "content/templates/ItemTemplates.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/Counters.hpp"
#include "content/ui/SkillIndicator.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/core/GameObject.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/endless/ScoreBarController.hpp"

namespace content {

namespace {

using namespace ui;
using eng::Vec2;

}  // namespace

/// The enemy spawner on the right, within the bots' reach of the player.
game::AutomaticSpawnController& enemySpawner(eng::GameObject& arenaSafe) {
    const eng::Vec2 size{260, kEnemySize.y};
    auto& spawner = addEnemySpawner(arenaSafe, "MainAutomatic", {kSideX - 200, kGroundTop + size.y / 2}, size);
    spawner.TwoStickmanPeriodRange = {20, 60};
    auto& bot = *spawner.gameObject().childAt(0)->child("Bot")->get<game::AutomaticStickmanController>();
    // The bow's middle is raised 35 degrees: a level shot across the arena must arc to reach.
    bot.minimumAngle = 10;
    bot.maximumAngle = 60;
    return spawner;
}

namespace {

void hud(eng::GameObject& hud, game::PauseMenuController& pause) {
    eng::GameObject& bar = image(hud, "ScoreBar", sprite::pill, look::panelDark.withAlpha(0.85f),
                                 at({0.5f, 1}, {0, -56}, {220, 76})).gameObject();
    label(bar, "Value", {}, "0", look::fontHeading, look::textLight, fill());
    bar.add<game::ScoreBarController>();
    label(hud, "ScoreCaption", "GOScore", {}, look::fontSmall, look::textMuted, at({0.5f, 1}, {0, -108}, {220, 28}));

    pauseButton(hud, pause);

    coinCounter(hud, at({1, 1}, {-140, -56}, {200, 60}), Shortcuts::None);
    skillIndicator(hud);
}

}  // namespace

void twoAutomaticStickman(eng::GameObject& arena) {
    eng::GameObject& two = rect(arena, "TwoAutomaticStickman", fill());
    rect(two, "SideArea", at({0.5f, 0.5f}, {kSideX, kGroundTop + kEnemySize.y / 2}, {160, kEnemySize.y}));
    rect(two, "CenterArea", at({0.5f, 0.5f}, {60, kGroundTop + kEnemySize.y / 2}, {200, kEnemySize.y}));
}

void buildPlayingScene(eng::Scene&) {
    applyArenaCollisions();
    Canvases c = canvases();
    arenaBackdrop(c);

    eng::GameObject& controllerObject = eng::GameObject::create("PlayingSceneController");
    auto& match = controllerObject.add<game::PlayingSceneController>();
    // First in the arena, so that a barrier is drawn behind the fighters: a plank sweeping past one
    // passes behind it.
    match.BarrierVertical =
        barrierTemplate(*c.arenaSafe, kBarrierVerticalTemplate)->get<game::BarrierVerticalController>();
    match.BarrierRotate =
        barrierTemplate(*c.arenaSafe, kBarrierRotateTemplate)->get<game::BarrierRotateController>();
    match.playerTemplate = playerTemplate(*c.arenaSafe);
    match.mainAutomatic = enemySpawner(*c.arenaSafe);
    twoAutomaticStickman(*c.arena);
    // The reward zone drops only when a kill count asks it to; the other drops on its own clock.
    game::ItemSpawnController& rewards =
        dropZone(*c.arenaSafe, "VideoRewardSpawner", kStockItems, {1e6f, 1e6f}, kUpperZoneLift);
    rewards.delayFirst = 1e6f;
    match.videoRewardSpawner = rewards;
    std::vector<const char*> pickUps = kStockItems;
    pickUps.push_back(kHealItem);
    dropZone(*c.arenaSafe, "ItemSpawn", pickUps, {15, 30});

    match.saveMeMenu = saveMeMenu(*c.safe);
    match.gameOverMenu = gameOverMenu(*c.safe, match);
    // Last, so that it covers whichever panel it pauses.
    match.PauseMenu = pauseMenu(*c.safe);
    hud(*c.hud, *match.PauseMenu);
    match.ItemPanel = itemPanel(*c.hud);
    matchLessons(c, *match.ItemPanel);
    match.PlayerPower = eng::GameObject::create("PlayerPower").add<game::PlayerPowerController>();

    backKey(controllerObject, backOrder::match, *match.PauseMenu, "Show");
}

}  // namespace content
