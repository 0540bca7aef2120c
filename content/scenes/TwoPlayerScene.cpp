#include "content/scenes/TwoPlayerScene.hpp"

#include <memory>
#include <string>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/scenes/BarrierPanel.hpp"
#include "content/templates/AimPieces.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/foundation/ui/CountdownController.hpp"
#include "game/modes/endless/ScoreBarController.hpp"
#include "game/modes/twoplayer/TwoPlayerAutomaticRespawn.hpp"
#include "game/modes/twoplayer/TwoPlayerController.hpp"

namespace content {

namespace {

using namespace ui;
using eng::Vec2;

/// One side of the screen: where its fighter stands, its colour and its texts.
struct Side {
    const char* name;       ///< the template's name under the respawner
    float sign;             ///< -1 left (player A), +1 right (player B)
    eng::Color colour;      ///< its health bar, score chip and result row
    const char* captionID;  ///< "LEFT PLAYER" / "RIGHT PLAYER"
};
constexpr Side kLeft{"PlayerA", -1, look::secondary, "TPLeftPlayer"};
constexpr Side kRight{"PlayerB", 1, look::accent, "TPRightPlayer"};

/// Seconds of a match.
constexpr float kMatchSeconds = 180;
/// A fighter is made this far either side of its usual spot.
constexpr float kSpawnSpread = 40;
constexpr Vec2 kFighterSize{100, 200};

/// One player's inactive template under the respawner: the spawn area, the placeholder, the drag
/// area over that player's half of the screen and the walking path. The drag area sits beside the
/// placeholder rather than under it, so that where the fighter stands or walks never moves the line
/// between the two halves.
game::DragConsoleController& fighterTemplate(eng::GameObject& respawner, const Side& side) {
    eng::GameObject& root = rect(respawner, side.name, fill());
    root.setActive(false);
    const float x = side.sign * kSideX;
    rect(root, "GenerateArea",
         at({0.5f, 0.5f}, {x, kGroundTop + kFighterSize.y / 2},
            {kFighterSize.x + 2 * kSpawnSpread, kFighterSize.y}));

    eng::GameObject& o = rect(root, "Player", at({0.5f, 0.5f}, {x, kGroundTop}, kFighterSize));
    o.rectTransform()->setPivot({0.5f, 0});
    auto& p = o.add<game::StickmanUpdater>();
    const bool left = side.sign < 0;
    p.normalType = left;
    p.watchRight = left;
    // The left player wears the selected character; the right one fights as the plain stick figure.
    p.useArmor = left;
    p.useTrialArmor = left;
    p.lowHealthAlert = true;
    p.HealthColor = side.colour;

    game::DragConsoleController& drag = dragArea(root, {side.sign * 320, 0}, {640, 720});
    drag.stickman = p;

    eng::GameObject& path = rect(root, "StickmanMovePoint", at({0.5f, 0.5f}, {x, kGroundTop}, {0, 0}));
    for (float dx : {-80.0f, 80.0f}) path.addChild("Point", true).transform().setLocalPosition({dx, 0, 0});
    return drag;
}

/// A player's score at the top of their half, in their colour.
void scoreLabel(eng::GameObject& hud, const char* name, const Side& side) {
    const Vec2 anchor{side.sign < 0 ? 0.0f : 1.0f, 1};
    eng::GameObject& bar = image(hud, name, sprite::pill, look::panelDark.withAlpha(0.85f),
                                 at(anchor, {-side.sign * 190, -56}, {220, 76}))
                               .gameObject();
    image(bar, "Chip", sprite::disc, side.colour,
          at({side.sign < 0 ? 0.0f : 1.0f, 0.5f}, {-side.sign * 38, 0}, {36, 36}))
        .setRaycastTarget(false);
    label(bar, "Value", {}, "0", look::fontHeading, look::textLight, fill());
    bar.add<game::ScoreBarController>();
    label(hud, std::string(name) + "Caption", side.captionID, {}, look::fontSmall, look::textMuted,
          at(anchor, {-side.sign * 190, -108}, {260, 28}));
}

/// The match clock and the button that ends the match early.
void clock(eng::GameObject& hud, game::TwoPlayerController& match) {
    eng::GameObject& face = image(hud, "Clock", sprite::pill, look::panelDark.withAlpha(0.85f),
                                  at({0.5f, 1}, {0, -50}, {170, 64}))
                                .gameObject();
    eng::Text& time = label(face, "Time", {}, "03:00", look::fontHeading, look::textLight, fill());
    auto& countdown = face.add<game::CountdownController>();
    countdown.duration = kMatchSeconds;
    countdown.text = time;
    bind(countdown.onCountFinish, match, "gameOver");
    ButtonStyle small{look::panelDark.withAlpha(0.85f), look::textMuted, sprite::pill, look::fontSmall};
    auto& end = button(hud, "End", small, "TPEnd", {}, {}, at({0.5f, 1}, {0, -114}, {110, 44}));
    bind(end.onClick, match, "gameOver");
}

/// The result screen opens as the game's popups do: the dim fades in and every part scales in with
/// a slight overshoot.
std::shared_ptr<const eng::AnimatorController> resultOpening() {
    constexpr float seconds = 0.25f;
    auto open = std::make_shared<eng::AnimationClip>("ResultOpen", seconds, eng::WrapMode::Once);
    open->curve("", eng::ClipProperty::ColorA,
                eng::AnimationCurve::linear(0, 0, seconds * 0.8f, look::dim.a));
    const auto pop = eng::AnimationCurve::polyline({{0, 0.85f}, {seconds * 0.7f, 1.04f}, {seconds, 1}});
    for (const char* part : {"WindowShadow", "Window", "Title", "Param", "Buttons"})
        open->curve(part, eng::ClipProperty::ScaleX, pop).curve(part, eng::ClipProperty::ScaleY, pop);
    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"Open", open, 1}};
    c->layers.push_back(std::move(layer));
    return c;
}

/// The result screen at "Canvas2/Content/GameOverMenu": the title, each player's block with their
/// score (the winner's first), and home, again and share.
void resultScreen(game::TwoPlayerController& match) {
    eng::GameObject& canvas = eng::GameObject::create("Canvas2", nullptr, true);
    // Above the HUD, below the popups.
    canvas.add<eng::Canvas>().setSortingOrder(50);
    canvas.add<eng::CanvasScaler>();
    eng::GameObject& content = rect(canvas, "Content", fill());
    eng::GameObject& menu = rect(content, "GameOverMenu", fill());
    menu.add<eng::Image>().setColor(look::dim);
    auto& animator = menu.add<eng::Animator>();
    animator.controller = resultOpening();
    animator.updateMode = eng::Animator::UpdateMode::RealTime;

    panel(menu, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {640, 520}));
    label(menu, "Title", {}, "", look::fontHeading * 1.2f, look::accentDark,
          at({0.5f, 0.5f}, {0, 180}, {600, 70}));
    eng::GameObject& param = rect(menu, "Param", at({0.5f, 0.5f}, {0, 40}, {520, 184}));
    auto& column = param.add<eng::VerticalLayoutGroup>();
    column.setSpacing(16);
    for (const Side* side : {&kRight, &kLeft}) {
        // Without the panels' shadow, which would take a slot in the column.
        eng::GameObject& block = image(param, side->sign < 0 ? "LeftPlayer" : "RightPlayer", sprite::panel,
                                       look::panelDark, at({0, 1}, {0, 0}, {520, 84}))
                                     .gameObject();
        image(block, "Chip", sprite::disc, side->colour, at({0, 0.5f}, {44, 0}, {36, 36}));
        label(block, "Caption", side->captionID, {}, look::fontButton, look::textLight,
              at({0, 0.5f}, {200, 0}, {260, 60}), eng::TextAnchor::MiddleLeft);
        label(block, "value", {}, "0", look::fontHeading, side->colour, at({1, 0.5f}, {-80, 0}, {140, 70}),
              eng::TextAnchor::MiddleRight);
    }

    eng::GameObject& buttons = rect(menu, "Buttons", at({0.5f, 0.5f}, {0, -170}, {600, 90}));
    auto& home = button(buttons, "Home", secondary(), "PMHome", {}, sprite::back,
                        at({0.5f, 0.5f}, {-200, 0}, {180, 76}));
    bind(home.onClick, match, "toStartMenu");
    auto& again = button(buttons, "Retry", primary(), "GORetry", {}, {}, at({0.5f, 0.5f}, {0, 0}, {190, 84}));
    bind(again.onClick, match, "resetGame");
    auto& share =
        button(buttons, "Share", secondary(), "SSShare", {}, {}, at({0.5f, 0.5f}, {200, 0}, {180, 76}));
    bind(share.onClick, match, "shareButton");
    backKey(menu, backOrder::menu, match, "toStartMenu");
    menu.setActive(false);
}

}  // namespace

void buildTwoPlayer(eng::Scene&) {
    applyArenaCollisions();
    Canvases c = canvases();
    arenaBackdrop(c);

    eng::GameObject& controllerObject = eng::GameObject::create("TwoPlayerController");
    auto& match = controllerObject.add<game::TwoPlayerController>();
    match.barrierPanel = barrierPanel(*c.arenaSafe);

    eng::GameObject& respawner = rect(*c.arenaSafe, "Respawner", fill());
    respawner.add<game::TwoPlayerAutomaticRespawn>().respawnShieldTime = 3;
    // A death scores for the other player; bound as data, so every clone of a template keeps it.
    const auto scores = [&](const char* handler) {
        return eng::BoundCall{
            eng::Ref<eng::Component>(&match), handler, eng::BoundCall::Pass::EventArguments, {}};
    };
    fighterTemplate(respawner, kLeft).dieEvent.bind(scores("addScoreB"));
    fighterTemplate(respawner, kRight).dieEvent.bind(scores("addScoreA"));

    scoreLabel(*c.hud, "ScoreA", kLeft);
    scoreLabel(*c.hud, "ScoreB", kRight);
    clock(*c.hud, match);
    resultScreen(match);

    backKey(controllerObject, backOrder::match, match, "toStartMenu");
}

}  // namespace content
