/*
 * Assembles the try-out match from shared arena pieces and its own HUD, end screens and background
 * volley. The armour being tried is looked up while the scene is built, so its index must be
 * settled before then. A single scene controller receives the player template, the barrier panel,
 * the character's end screen and the spawner's death events, which it turns into score. The
 * builders wire buttons by handler name and hand references to controllers, so an object has to
 * exist before the piece that refers to it. Both end screens are fully wired first and then left
 * inactive.
 */
#include "content/scenes/WeaponTrialScene.hpp"

#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/scenes/BarrierPanel.hpp"
#include "content/scenes/MatchMenus.hpp"
#include "content/scenes/MatchPieces.hpp"
#include "content/scenes/PlayingScene.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/CharacterOfferPopups.hpp"
#include "content/ui/SkillIndicator.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/foundation/util/BlankBehaviour.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/offers/TrialCharacterGameCompleteController.hpp"
#include "game/meta/offers/TrialGameCompleteController.hpp"
#include "game/modes/endless/ScoreBarController.hpp"
#include "game/modes/tryout/TenisTrialAnimationController.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"

namespace content {

namespace {

using namespace ui;

/// The demo's balls fly as arrows do (the same gravity scale), faint, behind the fighters.
constexpr float kBallGravityScale = 0.4f;
constexpr float kBallSize = 16;

// Fills the top edge of the HUD: pause button on the left, score in the middle, tried item on the
// right. It takes the pause menu by reference because the button's click is bound to it, so that
// menu has to be built first.
void hud(eng::GameObject& hud, game::PauseMenuController& pause) {
    eng::GameObject& bar = image(hud, "ScoreBar", sprite::pill, look::panelDark.withAlpha(0.85f),
                                 at({0.5f, 1}, {0, -56}, {220, 76}))
                               .gameObject();
    label(bar, "Value", {}, "0", look::fontHeading, look::textLight, fill());
    bar.add<game::ScoreBarController>();
    label(hud, "ScoreCaption", "GOScore", {}, look::fontSmall, look::textMuted,
          at({0.5f, 1}, {0, -108}, {220, 28}));

    // Made without caption, text or icon; pauseSign() adds the sign to the finished button.
    auto& pauseButton = button(hud, "PauseButton", chip(), {}, {}, {}, at({0, 1}, {64, -56}, {80, 80}));
    pauseSign(pauseButton.gameObject());
    bind(pauseButton.onClick, pause, "Show");

    // What is being tried, where the endless match shows its coins.
    eng::GameObject& tag = image(hud, "TryOut", sprite::pill, look::panelDark.withAlpha(0.85f),
                                 at({1, 1}, {-170, -56}, {260, 76}))
                               .gameObject();
    label(tag, "Caption", "TRTryOut", {}, look::fontSmall, look::glow, at({0.5f, 1}, {0, -20}, {240, 26}));
    // The value is used directly as an index, so trialArmor() must name an existing entry of
    // armors().
    const auto& tried =
        game::ShopArmorList::armors()[static_cast<std::size_t>(game::TrialSceneController::trialArmor())];
    // The caption above goes in by its ID, whereas the name is passed as plain text with the ID
    // left empty.
    label(tag, "Name", {}, tried.name, look::fontBody, look::textLight, at({0.5f, 0}, {0, 24}, {240, 34}));
}

/// The score and the best score, one row each, from `top` down the window's right half.
void scoreRows(eng::GameObject& w, float x, float top) {
    // The two arrays run in parallel: entry i of one belongs to entry i of the other, and the loop
    // bound of 2 must grow with them.
    const char* rows[] = {"Score", "Best"};
    const char* captions[] = {"GOScore", "GOBest"};
    for (int i = 0; i < 2; ++i) {
        // Rows are 46 high on a pitch of 50, leaving a gap of 4. With a top of -118 the score row
        // sits at -118 and the best score at -168.
        eng::GameObject& row = rect(w, rows[i], at({0.5f, 1}, {x, top - 50.0f * i}, {380, 46}));
        label(row, "Caption", captions[i], {}, look::fontButton, look::ink,
              at({0, 0.5f}, {100, 0}, {200, 46}), eng::TextAnchor::MiddleLeft);
        label(row, "Value", {}, "0", look::fontHeading, i == 0 ? look::ink : look::secondaryDark,
              at({1, 0.5f}, {-90, 0}, {180, 46}), eng::TextAnchor::MiddleRight);
    }
}

/// A price button of the end screens: its icon and, as its label, the price; returns the label.
eng::Text& priceButton(eng::GameObject& w, const char* name, eng::Color face, const char* icon, float x,
                       float y, eng::Component& target, const char* handler) {
    // Starts from the primary style and changes just the face colour and the font size, so other
    // changes to that style reach the price buttons too.
    ButtonStyle style = primary();
    style.face = face;
    style.fontSize = look::fontButton;
    // The "0" holds the label's place until a price is written through the returned text.
    auto& b = button(w, name, style, {}, "0", icon, at({0.5f, 1}, {x, y}, {300, 72}));
    bind(b.onClick, target, handler);
    // Relies on button() nesting its text as "Face/Label". The result is dereferenced at once, so
    // a change to that structure has to be repeated here.
    return *b.gameObject().find("Face/Label")->get<eng::Text>();
}

/// The character's end screen: the score, the character tried and its offer, or back to the shop.
game::TrialCharacterGameCompleteController& characterEndScreen(eng::GameObject& safe) {
    eng::GameObject& root = popupRoot(safe, "TrialGameOver", "Window");
    // The offer sits on the popup's root, and the close button, the back key and the three price
    // buttons all call into this one component.
    auto& offer = root.add<game::TrialCharacterGameCompleteController>();
    backKey(root, backOrder::menu, offer, "close");
    eng::GameObject& w =
        panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {780, 500})).gameObject();
    // 260 is half the title's width of 520, which puts its left edge 44 in from the window's side.
    label(w, "Title", "TRGameOver", {}, look::fontHeading, look::accentDark,
          at({0, 1}, {44 + 260, -50}, {520, 60}), eng::TextAnchor::MiddleLeft);
    auto& close = button(w, "Close", chip(), {}, {}, sprite::cross, at({1, 1}, {-56, -50}, {64, 64}));
    bind(close.onClick, offer, "close");

    const auto& tried =
        game::ShopArmorList::armors()[static_cast<std::size_t>(game::TrialSceneController::trialArmor())];
    eng::GameObject& frame =
        image(w, "Preview", sprite::panel, look::panelSunk, at({0.5f, 0.5f}, {-200, -30}, {280, 340}))
            .gameObject();
    frame.get<eng::Image>()->setRaycastTarget(false);
    characterStage(frame);
    eng::GameObject& stage = rect(frame, "CharacterAnimationImage", at({0.5f, 0.5f}, {0, 24}, {240, 260}));
    stage.transform().setLocalScale({previewScale, previewScale});
    offer.CharacterAnimationImage = stage;
    label(frame, "Name", {}, tried.name, look::fontButton, look::ink, at({0.5f, 0}, {0, 34}, {260, 40}));

    // Centre of the right-hand column, measured from the window's middle. A row 380 wide spans -20
    // to 360, inside the window's half width of 390 and clear of the preview, which ends at -200 +
    // 140 = -60.
    constexpr float right = 170;
    scoreRows(w, right, -118);
    label(w, "Keep", "TRKeep", {}, look::fontBody, look::inkMuted, at({0.5f, 1}, {right, -222}, {380, 36}));
    // The coin and diamond buttons share one position, so with both showing, the diamond one, made
    // later, would cover the coin one. The offer therefore holds each button's object as well as
    // its price text. The video button sits 90 lower, which leaves 18 between buttons 72 high.
    offer.price =
        priceButton(w, "CoinPriceButton", look::accent, sprite::coin, right, -292, offer, "buyCoin");
    // Found again by the name given to priceButton() just above, so the two strings must stay
    // equal; the same goes for the other two buttons.
    offer.CoinPriceButton = w.child("CoinPriceButton");
    offer.DiamondPrice = priceButton(w, "DiamondPriceButton", look::diamondDark, sprite::gem, right, -292,
                                     offer, "buyDiamond");
    offer.DiamondPriceButton = w.child("DiamondPriceButton");
    offer.VideoAds =
        priceButton(w, "VideoAdsButton", look::secondary, sprite::video, right, -382, offer, "BuyVideoAds");
    offer.VideoAdsButton = w.child("VideoAdsButton");
    root.setActive(false);
    return offer;
}

/// The weapon's end screen: the weapon tried for its price, or back to the shop. The try-out of a
/// character never shows it.
void weaponEndScreen(eng::GameObject& safe) {
    eng::GameObject& root = popupRoot(safe, "TrialWeaponGameOver", "Window");
    // Nothing is returned from here, unlike the character's end screen: the buttons reach this
    // component through their bindings, and the builder hands the scene controller no reference to
    // it.
    auto& offer = root.add<game::TrialGameCompleteController>();
    backKey(root, backOrder::menu, offer, "close");
    eng::GameObject& w =
        panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {600, 380})).gameObject();
    label(w, "Title", "TRGameOver", {}, look::fontHeading, look::accentDark,
          at({0.5f, 1}, {0, -60}, {520, 60}));
    auto& close = button(w, "Close", chip(), {}, {}, sprite::cross, at({1, 1}, {-56, -50}, {64, 64}));
    bind(close.onClick, offer, "close");
    label(w, "Keep", "TRKeepWeapon", {}, look::fontBody, look::inkMuted, at({0.5f, 1}, {0, -150}, {520, 40}));
    offer.price = priceButton(w, "Buy", look::accent, sprite::coin, 0, -250, offer, "buy");
    root.setActive(false);
}

/// Three balls every two seconds from the left, at 30, 45 and 60 degrees, gone past the middle.
void flightDemo(eng::GameObject& arena) {
    // Must run after the arena's backdrop is in place, since the sibling index set below counts
    // from what the arena already holds.
    eng::GameObject& demo = rect(arena, "FlightDemo", fill());
    // Behind the fighters, in front of the sky.
    demo.setSiblingIndex(1);
    auto& volley = demo.add<game::TenisTrialAnimationController>();
    volley.ShotPeriod = 2;
    volley.Force = 450;
    volley.ShotAngles = {30, 45, 60};
    // The start and end points share the height 60 and lie 480 apart, the end point being 120 left
    // of the arena's centre.
    volley.ShotPoint = rect(demo, "ShotPoint", at({0.5f, 0.5f}, {-600, 60}, {10, 10})).transform();
    volley.EndPoint = rect(demo, "EndPoint", at({0.5f, 0.5f}, {-120, 60}, {10, 10})).transform();

    eng::GameObject& ball = image(demo, "Tenis", sprite::disc, look::coin.withAlpha(0.45f),
                                  at({0.5f, 0.5f}, {0, 0}, {kBallSize, kBallSize}))
                                .gameObject();
    ball.setLayer(layer::Stuck);  // touches nothing
    ball.get<eng::Image>()->setRaycastTarget(false);
    auto& body = ball.add<eng::Rigidbody2D>();
    body.setGravityScale(kBallGravityScale);
    body.setMass(0.05f);
    ball.add<game::ArrowController>().destroyDelay = -1;
    // This one ball is the pattern for the whole volley, so it stays inactive itself and is handed
    // over as a reference.
    ball.setActive(false);
    volley.Tenis = ball;
}

}  // namespace

// Order matters here: the canvases come before everything placed on them, the scene controller
// before the spawner's event that names it, and the pause menu before the HUD and the back key
// that open it.
void buildWeaponTrial(eng::Scene&) {
    applyArenaCollisions();
    Canvases c = canvases();
    arenaBackdrop(c);
    flightDemo(*c.arena);

    eng::GameObject& controllerObject = eng::GameObject::create("TrialSceneController");
    auto& trial = controllerObject.add<game::TrialSceneController>();
    trial.playerTemplate = playerTemplate(*c.arenaSafe);
    game::AutomaticSpawnController& spawner = enemySpawner(*c.arenaSafe);
    // Bound as data, so the two spawners copied from it at 20 kills score too.
    spawner.dieEvent.bind(
        {eng::Ref<eng::Component>(&trial), "addScore", eng::BoundCall::Pass::EventArguments, {}});
    // The scene switches the spawner on once everything has started.
    bind(spawner.gameObject().add<game::BlankBehaviour>().onStart, spawner, "Spawn", true);
    twoAutomaticStickman(*c.arena);
    trial.barrierPanel = barrierPanel(*c.arenaSafe);

    trial.characterGameOverMenu = characterEndScreen(*c.safe);
    weaponEndScreen(*c.safe);
    // Last, so that it covers the end screen too.
    game::PauseMenuController& pause = pauseMenu(*c.safe);
    hud(*c.hud, pause);
    skillIndicator(*c.hud);
    // During play the back key does the same as the pause button, calling "Show" on the same menu.
    // The end screens register their own "close" under backOrder::menu instead.
    backKey(controllerObject, backOrder::match, pause, "Show");
}

}  // namespace content
