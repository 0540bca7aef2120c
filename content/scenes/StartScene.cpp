/*
 * Builds the start screen in one pass, from the backdrop up to the first-launch guide.
 * `buildStartScene` puts the scenery on the arena canvas, the buttons and counters on the HUD
 * canvas, and the settings and stage map, both closed, on the safe panel. Most clicks go by
 * handler name to the `StartSceneController` on the HUD or to the panel they open. Order matters:
 * a panel has to exist before its button is bound, and later pieces are drawn over earlier ones.
 */
#include "content/scenes/StartScene.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/scenes/OnlineStage.hpp"
#include "content/scenes/ServicesObject.hpp"
#include "content/scenes/StageMap.hpp"
#include "content/scenes/StartGuide.hpp"
#include "content/scenes/StartOffers.hpp"
#include "content/scenes/TestBuildTools.hpp"
#include "content/sprites/RewardSprites.hpp"
#include "content/ui/AchievementWindow.hpp"
#include "content/ui/Counters.hpp"
#include "content/ui/PlayerLevel.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/ui/RatioFitter.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/SettingControlButton.hpp"
#include "game/foundation/scenes/SettingMusicButton.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/foundation/scenes/StartSceneSettingUIController.hpp"
#include "game/foundation/scenes/VibrateButtonController.hpp"
#include "game/meta/offers/ShowHideOnlineButtonCamera.hpp"
#include "game/meta/rewards/DailyRewardController.hpp"
#include "game/meta/rewards/DailyRewardPref.hpp"

namespace content {

namespace {

using namespace content::ui;
using eng::Vec2;

/// One row of the settings panel: its caption and, at the right, the switch's two faces.
eng::GameObject& settingRow(eng::GameObject& window, const char* name, const char* captionID, float y) {
    // The caption hangs on the window, not on the row, so the row holds just the switch's faces.
    // In the 720-wide window the caption spans 40 to 300 and the row 460 to 680.
    label(window, std::string(name) + "Caption", captionID, {}, look::fontButton, look::ink,
          at({0, 1}, {170, y}, {260, 60}), eng::TextAnchor::MiddleLeft);
    return rect(window, name, at({1, 1}, {-150, y}, {220, 64}));
}

/// The two faces of a switch: `first` shown when on (or left), `second` otherwise.
void switchFaces(eng::GameObject& row, const char* first, const char* firstID, const char* firstText,
                 eng::Color firstColor, const char* second, const char* secondID, const char* secondText,
                 eng::Color secondColor) {
    // Both faces fill the row and so lie over each other. They are made without click handlers:
    // the component added to the row, or a `bind` after this call, has to work them.
    ButtonStyle a{firstColor, look::textLight, sprite::pill, look::fontBody};
    ButtonStyle b{secondColor, look::textLight, sprite::pill, look::fontBody};
    button(row, first, a, firstID, firstText, {}, fill());
    button(row, second, b, secondID, secondText, {}, fill());
}

/// The width of the menu's middle column (the play button), which the archer keeps clear of.
constexpr float kColumnWidth = 380;
/// The levels button beside the column: as wide as still fits a 4:3 screen.
constexpr float kLevelsWidth = 230;

/// The archer fills what the middle column leaves on the left, standing above the row of icon
/// buttons, as large as that room allows: from 4:3 to 21:9 it touches no button.
void decorativeArcher(eng::GameObject& arena) {
    constexpr float kIconRowTop = 164, kMargin = 16, kHeight = 270;
    // The room is anchored from the left edge to the middle of the canvas. On a canvas 960 wide it
    // runs from 16 to 480 - 190 - 16 = 274, so it is 258 wide; a wider canvas adds width while the
    // height stays 270.
    eng::GameObject& room = rect(arena, "ArcherRoom", {{0, 0}, {0.5f, 0}, {}, {}});
    room.rectTransform()->setOffsetMin({kMargin, kIconRowTop});
    room.rectTransform()->setOffsetMax({-kColumnWidth / 2 - kMargin, kIconRowTop + kHeight});
    eng::Image& archer = image(room, "Archer", sprite::archer, eng::Color::white(), fill());
    // With the pivot at the bottom centre, a picture that fits by width keeps its feet on the
    // room's floor and leaves the spare height above.
    archer.rectTransform()->setPivot({0.5f, 0});
    // Without a sprite the size falls back to a square, which gives the fitter a ratio of 1
    // instead of reading through null.
    Vec2 size = archer.sprite() ? archer.sprite()->size() : Vec2{1, 1};
    auto& fit = archer.gameObject().add<eng::RatioFitter>();
    fit.setAspectRatio(size.x / size.y);
    fit.setMode(eng::AspectMode::FitInParent);
}

void settingsPanel(eng::GameObject& safe) {
    eng::GameObject& root = rect(safe, "Settings", fill());
    root.add<eng::Image>().setColor(look::dim);
    auto& ui = root.add<game::StartSceneSettingUIController>();
    // The panel covers the online button, so it carries the component for that button's camera;
    // the stage map gets the same one in `buildStartScene`.
    root.add<game::ShowHideOnlineButtonCamera>();
    eng::GameObject& w =
        panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {720, 470})).gameObject();
    label(w, "Title", "SSSettings", {}, look::fontHeading, look::ink, at({0.5f, 1}, {0, -50}, {500, 60}));

    eng::GameObject& sound = settingRow(w, "Sound", "SSSound", -130);
    switchFaces(sound, "ON", "", "ON", look::on, "OFF", "", "OFF", look::off);
    sound.add<game::SettingMusicButton>();

    eng::GameObject& vibrate = settingRow(w, "Vibrate", "SSVibrate", -210);
    switchFaces(vibrate, "ON", "", "ON", look::on, "OFF", "", "OFF", look::off);
    auto& vib = vibrate.add<game::VibrateButtonController>();
    // A face shows the present state, so pressing it asks for the opposite: ON passes false and
    // OFF passes true. The faces are looked up by the names given to `switchFaces` and must exist
    // by now.
    bind(vibrate.child("ON")->get<eng::Button>()->onClick, vib, "SetVibrate", false);
    bind(vibrate.child("OFF")->get<eng::Button>()->onClick, vib, "SetVibrate", true);

    eng::GameObject& hand = settingRow(w, "Hand", "SSHand", -290);
    switchFaces(hand, "HandLeft", "SSLeftHand", "", look::secondary, "HandRight", "SSRightHand", "", look::secondary);
    hand.add<game::SettingControlButton>().resetScene = false;

    // The three arrays are read by the same index, so they must keep one order and length. A
    // handler's name also names its button, and `bind` uses it to reach the settings controller.
    const char* icons[] = {sprite::share, sprite::star, sprite::grid};
    const char* handlers[] = {"Share", "Rate", "MoreGame"};
    const char* captions[] = {"SSShare", "SSRate", "SSMoreGames"};
    for (int i = 0; i < 3; ++i) {
        ButtonStyle s{look::panelDark, look::textLight, sprite::panel, look::fontSmall};
        // The centres fall at -230, 0 and 230; at 216 wide the buttons stand 14 apart and end 22
        // inside the window's edges.
        auto& b = button(w, handlers[i], s, captions[i], {}, icons[i],
                         at({0.5f, 0}, {-230 + i * 230.0f, 62}, {216, 64}));
        bind(b.onClick, ui, handlers[i]);
    }
    auto& close = button(w, "Close", chip(), {}, {}, sprite::cross, at({1, 1}, {-14, -14}, {64, 64}));
    bind(close.onClick, ui, "Hide");
    root.setActive(false);
}

}  // namespace

void buildStartScene(eng::Scene&) {
    // Has to run before `onlineStage` below, which makes a second camera.
    mainCamera();
    Canvases c = canvases();
    // The best score's text is found by the path "SinglePlayer/Score", so the HUD canvas carries that name.
    c.hud->setName("SinglePlayer");

    image(*c.arena, "Backdrop", sprite::menuBackdrop, eng::Color::white(), fill());
    decorativeArcher(*c.arena);
    eng::GameObject& title = rect(*c.arena, "Title", at({0.5f, 1}, {0, -140}, {820, 120}));
    // The shadow is made before the text and 6 units lower, so the text covers all but its lower
    // rim.
    label(title, "Shadow", {}, "BOWSTRING", look::fontTitle, look::shadow,
          at({0.5f, 0.5f}, {0, -6}, {820, 120}));
    label(title, "Text", {}, "BOWSTRING", look::fontTitle, look::textLight, fill());
    label(*c.arena, "Tagline", {}, "THE STICK ARCHERY DUEL", look::fontBody, look::glow,
          at({0.5f, 1}, {0, -222}, {800, 40}));

    eng::GameObject& hud = *c.hud;
    auto& controller = hud.add<game::StartSceneController>();
    auto& play = button(hud, "Play", primary(), "SSPlay", {}, sprite::play, at({0.5f, 0.5f}, {0, 30}, {380, 116}));
    bind(play.onClick, controller, "playButton");
    // Made after the play button so that it is drawn over that button's top right corner. Its
    // images ignore raycasts, so they don't take presses meant for the button.
    firstPlayBonus(hud, at({0.5f, 0.5f}, {150, 90}, {140, 40}));
    // The name "Score" is the second half of the path the text is found by; renaming the label
    // breaks that lookup.
    label(hud, "Score", "", "BEST SCORE: 0", look::fontButton, look::textLight,
          at({0.5f, 0.5f}, {0, -62}, {kColumnWidth, 44}));
    auto& two =
        button(hud, "TwoPlayer", secondary(), "SSTwoPlayer", {}, {}, at({0.5f, 0.5f}, {0, -140}, {320, 80}));
    bind(two.onClick, controller, "twoPlayerButton");
    // The campaign's way in stands beside the endless match's, across the column from the archer.
    game::Popup& map = stageMap(*c.safe);
    map.gameObject().add<game::ShowHideOnlineButtonCamera>();
    // Centred at 190 + 40 + 115 = 345, the button reaches from 230 to 460 right of the middle,
    // which leaves 20 units on a canvas 960 wide.
    auto& levels =
        button(hud, "Levels", secondary(), "SSLevels", {}, "Medal_Golden",
               at({0.5f, 0.5f}, {kColumnWidth / 2 + 40 + kLevelsWidth / 2, 30}, {kLevelsWidth, 116}));
    bind(levels.onClick, map, "show");
    // The daily reward's way in, below the levels, while its ladder has a reward left.
    if (game::DailyRewardPref::getDayID() < static_cast<int>(game::DailyRewardController::rewards.size())) {
        // The day is compared with the ladder's length just once, while the scene is built; this
        // code doesn't take the button away later in the visit. With seven rewards, days 0 to 6
        // would get the button and day 7 would not.
        auto& daily =
            iconButton(hud, "DailyReward", sprite::gift, "SSDaily", {},
                       at({0.5f, 0.5f}, {kColumnWidth / 2 + 40 + kLevelsWidth / 2, -116}, {84, 84}));
        daily.onClick.addListener([] { game::DailyRewardController::ShowDailyReward(); });
    }

    // The top row is tight on a canvas 960 wide: coins take 25 to 285, diamonds 305 to 525, the
    // level badge 604 to 844 and the settings button 856 to 936.
    coinCounter(hud, at({0, 1}, {155, -50}, {260, 60}), Shortcuts::Shop);
    diamondCounter(hud, at({0, 1}, {415, -50}, {220, 60}), Shortcuts::Shop);
    levelBadge(hud, at({1, 1}, {-236, -50}, {240, 60}));
    services();

    struct Icon {
        const char *name, *sprite, *captionID, *handler;
    };
    // Names double as child names, and handlers must match methods of the start controller. A null
    // handler marks the one button that is wired differently in the loop.
    const Icon icons[] = {{"Shop", sprite::cart, "SSShop", "shopCoinButton"},
                          {"Spin", sprite::wheel, "SSSpin", "spinButton"},
                          {"Online", "", "SSOnline", nullptr},
                          {"Rate", sprite::star, "SSRate", "rateButton"},
                          {"More", sprite::grid, "SSMoreGames", "moreGameButton"}};
    for (int i = 0; i < 5; ++i) {
        // Centres run from -300 to 300 in steps of 150. The faces end 154 above the bottom edge,
        // just under the archer's floor at 164.
        auto& b = iconButton(hud, icons[i].name, icons[i].sprite, icons[i].captionID, {},
                             at({0.5f, 0}, {-300 + i * 150.0f, 112}, {84, 84}));
        if (icons[i].handler)
            bind(b.onClick, controller, icons[i].handler);
        else
            b.onClick.addListener([] { game::GameSceneManager::onlinePlay(); });
    }
    // Finds the button by its name in the table above, so it has to follow the loop, and a renamed
    // entry would leave a null pointer to dereference here.
    onlineStage(*hud.child("Online"), hud);

    settingsPanel(*c.safe);
    // The panel's builder returns nothing, so its controller is fetched through the child name
    // "Settings"; the panel must be built first.
    auto* settings = c.safe->child("Settings")->get<game::StartSceneSettingUIController>();
    auto& gear = button(hud, "SettingsButton", chip(), {}, {}, sprite::gear, at({1, 1}, {-64, -54}, {80, 80}));
    bind(gear.onClick, *settings, "Show");
    // Third parties to the right edge's spacing: on a canvas 720 tall the trophy ends 190 below
    // the top, the lessons button spans 192 to 264, and the levels button starts at 272.
    achievementButton(hud, at({1, 1}, {-64, -150}, {80, 80}));
    // Between the trophy and the levels button, which reaches this far right on a 4:3 screen.
    lessonsButton(hud, at({1, 1}, {-64, -228}, {72, 72}));
    notificationChecker(hud);
    addTestBuildTools(c);
    // Stays last: a HUD piece made after it would be drawn over the pointing hand.
    startGuide(hud, play);
}

}  // namespace content
