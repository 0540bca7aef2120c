#include "content/scenes/LevelPlayingScene.hpp"

#include <string>
#include <vector>

#include "content/anim/LevelClips.hpp"
#include "content/audio/FightSounds.hpp"
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/scenes/EnemySpawnerSetup.hpp"
#include "content/scenes/ItemPanelHud.hpp"
#include "content/scenes/LevelResultScreens.hpp"
#include "content/scenes/MatchMenus.hpp"
#include "content/scenes/MatchPieces.hpp"
#include "content/sprites/LevelSprites.hpp"
#include "content/templates/ArenaTemplates.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/combat/items/LevelPlayingItemSpawnController.hpp"
#include "game/combat/items/LevelPlayingPowerButton.hpp"
#include "game/combat/projectile/ArrowTimelyDestroy.hpp"
#include "game/foundation/util/BlankBehaviour.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"
#include "game/modes/endless/ScoreBarController.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"

namespace content {

namespace {

using namespace ui;
using eng::Vec2;

/// A solid block of the arena standing on the ground: `left` to `right`, up to `top`.
struct Block {
    float left, right, top;
};

/// Where everything stands in one level arena.
struct Layout {
    Vec2 playerFeet;
    Vec2 spawnCentre, spawnSize;    ///< the main spawner's area (its bottom is the enemies' feet)
    Vec2 sideCentre, sideSize;      ///< the side copy's area in a two-enemy phase
    Vec2 middleCentre, middleSize;  ///< the middle copy's area
    std::vector<Block> blocks;      ///< terrain above the ground
    bool bricks = false;            ///< blocks drawn as masonry rather than rock
};

constexpr float kFeet = kGroundTop;
constexpr float kHalf = kEnemySize.y / 2;

const Layout kFlat{
    {-kSideX, kFeet},    {kSideX - 200, kFeet + kHalf}, {260, kEnemySize.y}, {kSideX, kFeet + kHalf},
    {160, kEnemySize.y}, {60, kFeet + kHalf},           {200, kEnemySize.y}, {}};
// A tower on the right: the enemies shoot down from it; in a two-enemy phase one stands below.
constexpr float kTowerTop = kFeet + 160;
const Layout kTower{{-kSideX, kFeet},         {270, kTowerTop + kHalf}, {220, kEnemySize.y},
                    {330, kTowerTop + kHalf}, {120, kEnemySize.y},      {30, kFeet + kHalf},
                    {160, kEnemySize.y},      {{150, 390, kTowerTop}},  true};
// Two cliffs across a valley: the player on the left one, the enemies further off on the right.
constexpr float kCliffTop = kFeet + 90;
const Layout kCliffs{{-440, kCliffTop},   {320, kCliffTop + kHalf},
                     {260, kEnemySize.y}, {430, kCliffTop + kHalf},
                     {120, kEnemySize.y}, {230, kCliffTop + kHalf},
                     {120, kEnemySize.y}, {{-700, -290, kCliffTop}, {170, 700, kCliffTop}}};

/// One block: a static body on the ground's layer, its face and its top edge drawn.
void block(eng::GameObject& arena, const Block& b, bool bricks, int n) {
    // Down past the screen's bottom edge, over the ground band.
    const float bottom = kFeet - 120;
    const float w = b.right - b.left, h = b.top - bottom;
    const Vec2 centre{(b.left + b.right) / 2, (b.top + bottom) / 2};
    eng::GameObject& o = image(arena, "Block" + std::to_string(n), {},
                               bricks ? look::panelDark : look::hillNear, at({0.5f, 0.5f}, centre, {w, h}))
                             .gameObject();
    o.setTag("Ground");
    o.setLayer(layer::Default);
    o.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Static);
    o.add<eng::BoxCollider2D>().setSize({w, h});
    o.add<game::ArrowTimelyDestroy>().DestroyTime = 3;
    image(o, "Edge", {}, look::hillFar, at({0.5f, 1}, {0, -4}, {w, 8}));
    if (bricks) {
        // Courses of stone, each offset by half a block from the one below.
        const float course = 40;
        for (int row = 0; (row + 1) * course < h - 8; ++row) {
            const float y = -h / 2 + (row + 1) * course;
            image(o, "Course" + std::to_string(row), {}, look::night, at({0.5f, 0.5f}, {0, y}, {w, 3}));
            for (float x = -w / 2 + (row % 2 ? 30.0f : 60.0f); x < w / 2; x += 60)
                image(o, "Joint" + std::to_string(row) + "_" + std::to_string(static_cast<int>(x)), {},
                      look::night, at({0.5f, 0.5f}, {x, y - course / 2}, {3, course}));
        }
    } else {
        // The rock's face: a few darker ledges.
        for (int i = 0; i < 3; ++i)
            image(o, "Ledge" + std::to_string(i), {}, look::ground,
                  at({0.5f, 1}, {(i - 1) * w / 4.0f, -30.0f - 28 * i}, {w / 3, 5}));
    }
}

void terrain(const Canvases& c, const Layout& l) {
    int n = 0;
    for (const Block& b : l.blocks) {
        block(*c.arena, b, l.bricks, n);
        // Behind the fighters' panel, in front of the ground.
        c.arena->child("Block" + std::to_string(n))->setSiblingIndex(2 + n);
        ++n;
    }
}

game::AutomaticSpawnController& enemySpawner(eng::GameObject& arenaSafe, const Layout& l,
                                             game::LevelPlayingSceneBotGenerator& director) {
    auto& spawner = addEnemySpawner(arenaSafe, "MainAutomatic", l.spawnCentre, l.spawnSize);
    spawner.TwoStickmanPeriodRange = {20, 60};
    auto& bot = *spawner.gameObject().childAt(0)->child("Bot")->get<game::AutomaticStickmanController>();
    // The bow's middle is raised 35 degrees: a level shot across the arena must arc to reach.
    bot.minimumAngle = 10;
    bot.maximumAngle = 60;
    // Scene data, so the two copies carry it too.
    spawner.dieEvent.bind(
        {eng::Ref<eng::Component>(&director), "AddDifficulity", eng::BoundCall::Pass::EventArguments, {}});
    return spawner;
}

/// The boss's inactive placeholder at the main spawner's spot, with its footprint beside it.
void boss(eng::GameObject& arenaSafe, const Layout& l, game::LevelPlayingSceneController& match) {
    eng::GameObject& o = arenaSafe.addChild("Boss", true);
    o.setActive(false);
    o.rectTransform()->setPivot({0.5f, 0});
    o.rectTransform()->setSizeDelta(kEnemySize);
    o.rectTransform()->setAnchoredPosition({l.spawnCentre.x, l.spawnCentre.y - l.spawnSize.y / 2});
    auto& p = o.add<game::StickmanUpdater>();
    p.normalType = false;
    p.watchRight = false;
    p.HealthColor = look::healthBoss;
    auto& bot = o.addChild("Bot").add<game::AutomaticStickmanController>();
    bot.stickmanUpdater = p;
    bot.minimumAngle = 10;
    bot.maximumAngle = 60;
    bind(p.onDie, match, "BossDieCameraSlowmo");
    match.BossUpdater = p;
    match.BossAutomaticController = bot;

    eng::GameObject& footprint =
        rect(arenaSafe, "BossPositionRange", at({0.5f, 0.5f}, {l.spawnCentre.x, 0}, {140, kEnemySize.y}));
    footprint.rectTransform()->setPivot({0.5f, 0});
    match.BossPositionRange = *footprint.rectTransform();
}

/// A banner is a message only: taps go through it to the item buttons it passes over.
void passTapsThrough(eng::GameObject& banner) {
    for (eng::Image* image : banner.descendants<eng::Image>(true)) image->setRaycastTarget(false);
}

void hud(eng::GameObject& hud, game::LevelPlayingSceneController& match, game::PauseMenuController& pause) {
    pauseButton(hud, pause);
    eng::GameObject& title = image(hud, "LevelTitle", sprite::pill, look::panelDark.withAlpha(0.85f),
                                   at({0.5f, 1}, {0, -46}, {300, 64}))
                                 .gameObject();
    match.LevelName = label(title, "Text", {}, "Level 1", look::fontButton, look::textLight, fill());

    eng::GameObject& kills =
        image(hud, "Kills", sprite::pill, look::panel.withAlpha(0.92f), at({0.5f, 1}, {0, -112}, {170, 50}))
            .gameObject();
    image(kills, "Icon", sprite::target, look::accentDark, at({0, 0.5f}, {30, 0}, {36, 36}))
        .setRaycastTarget(false);
    auto& counter = kills.add<game::LevelPlayingLifetimeViewController>();
    counter.text =
        label(kills, "Text", {}, "0/0", look::fontBody, look::ink, at({0.5f, 0.5f}, {14, 0}, {110, 44}));
    match.LifeTimeUI = counter;

    eng::GameObject& bar = image(hud, "ScoreBar", sprite::pill, look::panelDark.withAlpha(0.85f),
                                 at({1, 1}, {-130, -52}, {200, 68}))
                               .gameObject();
    label(bar, "Value", {}, "0", look::fontHeading, look::textLight, fill());
    bar.add<game::ScoreBarController>();
    label(hud, "ScoreCaption", "GOScore", {}, look::fontSmall, look::textMuted,
          at({1, 1}, {-130, -100}, {200, 28}));
}

/// The opening banner: the level's number over "FIGHT!" on a ribbon of its own.
void roundStart(eng::GameObject& hud, game::LevelPlayingSceneController& match) {
    eng::GameObject& root = rect(hud, "RoundStart", at({0.5f, 0.5f}, {0, 90}, {720, 190}));
    eng::GameObject& ribbon = panel(root, "Ribbon", look::panelDark, fill()).gameObject();
    eng::Text& number = label(ribbon, "Level", {}, "LEVEL", look::fontHeading * 1.2f, look::textLight,
                              at({0.5f, 0.5f}, {0, 42}, {680, 70}));
    label(ribbon, "Fight", "LRFight", {}, look::fontTitle * 0.75f, look::accent,
          at({0.5f, 0.5f}, {0, -36}, {680, 96}));
    auto& anim = root.add<eng::Animator>();
    anim.controller = roundStartAnimator();
    auto& banner = root.add<game::RoundStartController>();
    banner.anim = anim;
    match.RoundStartView = banner;
    passTapsThrough(root);
    auto& opener = root.add<game::BlankBehaviour>();
    bind(opener.onStart, banner, "Show");
    // The number comes from the row once the match has woken.
    eng::Ref<eng::Text> text(number);
    opener.onStart.addListener(opener, [text] {
        if (text && game::LevelPlayingSceneController::Level)
            text->setText("LEVEL " + std::to_string(game::LevelPlayingSceneController::Level->Index + 1));
    });
}

void bossAlert(eng::GameObject& hud, game::LevelPlayingSceneController& match) {
    constexpr float shownY = -190;
    eng::GameObject& root = rect(hud, "BossAlert", at({0.5f, 1}, {0, shownY}, {560, 96}));
    eng::GameObject& plate = panel(root, "Plate", look::accentDark, fill()).gameObject();
    label(plate, "Text", "BossIncoming", {}, look::fontHeading, look::textLight, fill());
    auto& anim = root.add<eng::Animator>();
    anim.controller = bossAlertAnimator(shownY);
    auto& source = root.add<eng::AudioSource>();
    auto& alert = root.add<game::BossSpawnAlertController>();
    alert.anim = anim;
    alert.audioSource = source;
    alert.ScreamSound = eng::AudioClip::named(sound::scream);
    passTapsThrough(root);
    root.setActive(false);
    match.BossSpawnAlert = alert;
}

void victoryBanner(eng::GameObject& hud, game::LevelPlayingSceneController& match) {
    eng::GameObject& root = rect(hud, "GameWinCongratulation", at({0.5f, 0.5f}, {0, 120}, {620, 130}));
    eng::GameObject& ribbon = panel(root, "Ribbon", look::coin, fill()).gameObject();
    label(ribbon, "Text", "LRVictory", {}, look::fontTitle * 0.7f, look::ink, fill());
    auto& anim = root.add<eng::Animator>();
    anim.controller = bannerPopAnimator();
    // It comes while the boss's fall slows game time to a stop.
    anim.updateMode = eng::Animator::UpdateMode::RealTime;
    match.GameWinCongratulation = root.add<game::GameWinCongratulationController>();
    passTapsThrough(root);
    root.setActive(false);
}

void buildLevel(const Layout& l) {
    applyArenaCollisions();
    Canvases c = canvases();
    arenaBackdrop(c);
    terrain(c, l);

    eng::GameObject& controllerObject = eng::GameObject::create("LevelPlayingSceneController");
    auto& match = controllerObject.add<game::LevelPlayingSceneController>();
    match.Score = controllerObject.add<game::LevelPlayingScoreManager>();
    match.CongratulationTimeScale = eng::AnimationCurve::easeInOut(0, 0, 1, 1);
    match.CongratulationTimeDuration = 1.2f;

    auto& director = eng::GameObject::create("BotGenerator").add<game::LevelPlayingSceneBotGenerator>();
    // First in the arena, so that a barrier is drawn behind the fighters.
    director.BarrierVertical =
        barrierTemplate(*c.arenaSafe, kBarrierVerticalTemplate)->get<game::BarrierVerticalController>();
    director.BarrierRotate =
        barrierTemplate(*c.arenaSafe, kBarrierRotateTemplate)->get<game::BarrierRotateController>();

    auto& generator =
        eng::GameObject::create("PlayerGenerator").add<game::LevelPlayingScenePlayerGenerator>();
    generator.playerTemplate = playerTemplate(*c.arenaSafe, l.playerFeet);
    match.PlayerGenerator = generator;

    director.mainAutomatic = enemySpawner(*c.arenaSafe, l, director);
    eng::GameObject& two = rect(*c.arena, game::LevelPlayingSceneBotGenerator::kTwoSpawnersName, fill());
    rect(two, "SideArea", at({0.5f, 0.5f}, l.sideCentre, l.sideSize));
    rect(two, "CenterArea", at({0.5f, 0.5f}, l.middleCentre, l.middleSize));
    match.BotGenerator = director;
    boss(*c.arenaSafe, l, match);
    // The level's drop zones come here when the match wakes, drawn in front of the terrain.
    match.ItemSpawn = rect(*c.arenaSafe, "ItemSpawn", fill()).add<game::LevelPlayingItemSpawnController>();

    match.saveMeMenu = saveMeMenu(*c.safe);
    match.GameOverUI = levelLostScreen(*c.safe);
    match.GameWinUI = levelWinScreen(*c.safe);
    // Last, so that it covers whichever panel it pauses.
    game::PauseMenuController& pause = pauseMenu(*c.safe);
    hud(*c.hud, match, pause);
    match.ItemPanel = itemPanel(*c.hud);
    auto& power = eng::GameObject::create("PlayerPower").add<game::LevelPlayingPowerButton>();
    power.PlayerGenerator = generator;
    power.ItemPanel = match.ItemPanel;
    generator.PlayerPower = power;
    roundStart(*c.hud, match);
    bossAlert(*c.hud, match);
    victoryBanner(*c.hud, match);

    backKey(controllerObject, backOrder::match, pause, "Show");
}

}  // namespace

void buildLevelPlaying(eng::Scene&) {
    buildLevel(kFlat);
}
void buildLevelPlaying2(eng::Scene&) {
    buildLevel(kTower);
}
void buildLevelPlaying3(eng::Scene&) {
    buildLevel(kCliffs);
}

}  // namespace content
