/*
 * Builds three popup menus as object trees in code: a builder makes a popup root, adds the
 * controller that runs it, lays out texts and buttons, and binds clicks to controller methods by
 * name. The back key gets the same action as one of the menu's own buttons. Each root is switched
 * off just before its controller is returned, so a finished menu stays hidden until something
 * activates it.
 */
#include "content/scenes/MatchMenus.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/templates/EffectPieces.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "game/combat/body/ChangeExclude.hpp"

namespace content {

namespace {

using namespace ui;

/// Marks the graphics below that were made deaf to touches (shadows, icons, labels), so that the
/// revive offer's touch switch leaves them so.
void keepTouchesOff(eng::GameObject& root) {
    // The test for an existing marker keeps a second pass over the same tree from adding
    // duplicates.
    for (eng::Graphic* g : root.descendants<eng::Graphic>(true))
        if (!g->raycastTarget() && !g->gameObject().get<game::ChangeExclude>())
            g->gameObject().add<game::ChangeExclude>();
}

}  // namespace

// The caption's 240 units and the number's 220 fill the row's 460 exactly, so widening one means
// narrowing the other or widening the row.
eng::GameObject& valueRow(eng::GameObject& parent, const char* name, const char* captionID, float y, eng::Color color) {
    eng::GameObject& row = rect(parent, name, at({0.5f, 0.5f}, {0, y}, {460, 56}));
    label(row, "Caption", captionID, {}, look::fontButton, look::ink, at({0, 0.5f}, {120, 0}, {240, 56}),
          eng::TextAnchor::MiddleLeft);
    label(row, "Value", {}, "0", look::fontHeading, color, at({1, 0.5f}, {-110, 0}, {220, 56}), eng::TextAnchor::MiddleRight);
    return row;
}

game::SaveMeMenuController& saveMeMenu(eng::GameObject& safe) {
    eng::GameObject& root = popupRoot(safe, "SaveMeMenu", "Panel");
    auto& menu = root.add<game::SaveMeMenuController>();
    // A column, so that the card closes up around the video button when there is no video to offer.
    eng::GameObject& p = columnPanel(root, "Panel", look::panel, at({0.5f, 0.5f}, {0, 0}, {560, 0}), 18, 30);
    // Offsets stay zero from here on because the column stacks its children; the order of creation
    // is their order from top to bottom.
    label(p, "Title", "SMRevive", {}, look::fontHeading, look::accentDark, at({0.5f, 1}, {0, 0}, {500, 56}));
    eng::GameObject& time =
        image(p, "Time", sprite::disc, look::panelDark, at({0.5f, 1}, {0, 0}, {120, 120})).gameObject();
    label(time, "Value", {}, "00:10", look::fontButton, look::textLight, fill());
    auto& coins =
        button(p, "CoinButton", primary(), {}, "500", sprite::coin, at({0.5f, 1}, {0, 0}, {360, 84}));
    // The handler is looked up by name, so renaming the controller's method means changing this
    // string too.
    bind(coins.onClick, menu, "buyByCoin");
    auto& video = button(p, "VideoButton", secondary(), "SMReviveVideo", {}, sprite::play,
                         at({0.5f, 1}, {0, 0}, {360, 76}));
    bind(video.onClick, menu, "buyByAds");
    ButtonStyle plain{look::panelSunk, look::inkMuted, sprite::pill, look::fontBody};
    auto& close = button(p, "Close", plain, "SMNoThanks", {}, {}, at({0.5f, 1}, {0, 0}, {260, 54}));
    bind(close.onClick, menu, "closeMenu");
    // Runs after the last button is built, because graphics added later would go unmarked.
    keepTouchesOff(root);
    // Back declines the offer, the same as the "no thanks" button.
    backKey(root, backOrder::menu, menu, "closeMenu");
    root.setActive(false);
    return menu;
}

game::PauseMenuController& pauseMenu(eng::GameObject& safe) {
    eng::GameObject& root = popupRoot(safe, "PauseMenu", "Window");
    auto& menu = root.add<game::PauseMenuController>();
    // Measured down from the window's top, the three large buttons cover 105 to 195, 212 to 288
    // and 298 to 374. The shop row, 56 above the bottom edge, covers 436 to 492 of the 520, so a
    // fourth large button would not fit between them.
    eng::GameObject& w = panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {560, 520})).gameObject();
    label(w, "Title", "PMPaused", {}, look::fontHeading, look::ink, at({0.5f, 1}, {0, -56}, {500, 60}));
    auto& resume = button(w, "Continue", primary(), "PMContinue", {}, sprite::play, at({0.5f, 1}, {0, -150}, {380, 90}));
    bind(resume.onClick, menu, "Continue");
    auto& restart = button(w, "Restart", secondary(), "PMRestart", {}, {}, at({0.5f, 1}, {0, -250}, {380, 76}));
    bind(restart.onClick, menu, "ResetGame");
    auto& home = button(w, "Home", secondary(), "PMHome", {}, sprite::back, at({0.5f, 1}, {0, -336}, {380, 76}));
    bind(home.onClick, menu, "Home");
    // Each entry is both the button's object name and the menu method it calls, so it must match
    // that method exactly. The language ids below pair with it by index.
    const char* shops[] = {"ShopWeapon", "ShopCoin", "ShopItem"};
    const char* ids[] = {"ShopWeapons", "ShopCoinItemName", "ShopItems"};
    for (int i = 0; i < 3; ++i) {
        ButtonStyle s{look::panelDark, look::textLight, sprite::pill, look::fontSmall};
        // The centres fall at -170, 0 and 170; with a width of 156 that leaves gaps of 14 and
        // keeps the row inside the 560-wide window.
        auto& b = button(w, shops[i], s, ids[i], {}, {}, at({0.5f, 0}, {-170 + i * 170.0f, 56}, {156, 56}));
        bind(b.onClick, menu, shops[i]);
    }
    backKey(root, backOrder::menu, menu, "Continue");
    root.setActive(false);
    return menu;
}

// Needs the match as well as its own menu: home, retry and the back key call the match directly,
// while double coins and share go through the menu controller.
game::GameOverMenuController& gameOverMenu(eng::GameObject& safe, game::PlayingSceneController& match) {
    eng::GameObject& root = popupRoot(safe, "GameOverMenu", "Window");
    auto& menu = root.add<game::GameOverMenuController>();
    eng::GameObject& w =
        panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {680, 580})).gameObject();
    // The blocks sit on one centre line, so hiding the double-coins block can close the gap; the
    // menu then moves them to fixed heights, for which these places leave room.
    eng::GameObject& blocks = rect(w, "Blocks", at({0.5f, 0.5f}, {0, 36}, {640, 500}));

    eng::GameObject& title = rect(blocks, "Title", at({0.5f, 0.5f}, {0, 172}, {600, 64}));
    label(title, "Text", "GOTitle", {}, look::fontHeading * 1.2f, look::accentDark, fill());
    menu.TitleTransform = *title.rectTransform();

    // The rows sit in the lower half of this block: -4, -60 and -122 here are 94, 38 and -24 in
    // Blocks. The score row's top is then 122, clear of the title's bottom at 140, and the coin
    // row ends at -52, above the double-coins block's top at -76.
    eng::GameObject& param = rect(blocks, "Param", at({0.5f, 0.5f}, {0, 98}, {600, 300}));
    valueRow(param, "Score", "GOScore", -4, look::ink);
    valueRow(param, "Best", "GOBest", -60, look::secondaryDark);
    // The coin and its number centred together, a gap between them, however long the number.
    eng::GameObject& coin = rect(param, "Coin", at({0.5f, 0.5f}, {0, -122}, {400, 56}));
    auto& pair = coin.add<eng::HorizontalLayoutGroup>();
    pair.setSpacing(14);
    pair.setChildAlignment(eng::TextAnchor::MiddleCenter);
    image(coin, "Icon", sprite::coin, eng::Color::white(), at({0.5f, 0.5f}, {0, 0}, {48, 48}));
    eng::Text& coins = label(coin, "Value", {}, "0", look::fontHeading, look::coinDark,
                             at({0.5f, 0.5f}, {0, 0}, {0, 56}), eng::TextAnchor::MiddleLeft);
    // The label starts with zero width, so wrapping would break the number up; unwrapped, it
    // reports its full length and the fitter widens the box to it, which the row then centres with
    // the icon.
    coins.setWrap(false);
    coins.gameObject().add<eng::ContentSizeFitter>().setHorizontalFit(eng::FitMode::PreferredSize);
    menu.ParamTranform = *param.rectTransform();

    eng::GameObject& x2 = rect(blocks, "X2", at({0.5f, 0.5f}, {0, -118}, {440, 84}));
    auto& dbl =
        button(x2, "Double", primary(), "GODouble", {}, sprite::play, at({0.5f, 0.5f}, {0, 0}, {440, 84}));
    // Relies on button() building its caption as Face/Label with a Text on it; the result is used
    // untested.
    dbl.gameObject().find("Face/Label")->get<eng::Text>()->setFontSize(look::fontButton);
    bind(dbl.onClick, menu, "DuplicateCoin");
    menu.X2Tranform = *x2.rectTransform();

    eng::GameObject& buttons = rect(blocks, "Buttons", at({0.5f, 0.5f}, {0, -234}, {640, 90}));
    auto& home = button(buttons, "Home", secondary(), "PMHome", {}, sprite::back,
                        at({0.5f, 0.5f}, {-216, 0}, {200, 76}));
    bind(home.onClick, match, "toStartMenu");
    auto& retry = button(buttons, "Retry", primary(), "GORetry", {}, {}, at({0.5f, 0.5f}, {0, 0}, {200, 84}));
    bind(retry.onClick, match, "resetGame");
    auto& share = button(buttons, "Share", secondary(), "SSShare", {}, sprite::share,
                         at({0.5f, 0.5f}, {216, 0}, {200, 76}));
    bind(share.onClick, menu, "ShareButton");
    menu.ButtonsTransform = *buttons.rectTransform();
    backKey(root, backOrder::menu, match, "toStartMenu");

    // Fireworks for a new best, on both sides of the card and behind it, so they never cover a number.
    eng::GameObject& firework = rect(root, "Firework", fill());
    // Siblings draw in order, so the first place puts the fireworks behind the window.
    firework.setSiblingIndex(0);
    addFireworks(rect(firework, "Left", at({0, 0.5f}, {160, 70}, {240, 440})));
    addFireworks(rect(firework, "Right", at({1, 0.5f}, {-160, 70}, {240, 440})));
    // Has its own switch apart from the root's, so opening the menu alone does not start the
    // fireworks.
    firework.setActive(false);
    root.setActive(false);
    return menu;
}

}  // namespace content
