#include "content/scenes/LevelResultScreens.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/PlayerLevel.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "game/foundation/util/TextValueCountTo.hpp"

namespace content {

namespace {

using namespace ui;
using eng::Vec2;

/// Where the win screen's blocks stand with an experience row (without one the screen moves them
/// up and down to close its room).
constexpr Vec2 kParam{0, 30}, kEXP{0, -98}, kCoin{0, -166}, kButtons{0, -258};
/// The experience row: "+n EXP" at the left, the player-level bar at the right.
constexpr Vec2 kEXPValue{-220, 0}, kEXPBar{140, 0};

/// The score's tile.
constexpr Vec2 kScoreTile{340, 96};

/// A text that counts up to the number the screen writes into it.
eng::Text& counting(eng::Text& text) {
    text.gameObject().add<game::TextValueCountTo>();
    return text;
}

/// A sunk tile with a number over its caption; returns the number.
eng::Text& tile(eng::GameObject& parent, const char* name, const char* captionID, Vec2 position, Vec2 size,
                float valueSize, eng::Color valueColor) {
    eng::GameObject& t =
        image(parent, name, sprite::panel, look::panelSunk, at({0.5f, 0.5f}, position, size)).gameObject();
    constexpr float captionBottom = 7, captionHeight = 26, gap = 2;
    label(t, "Caption", captionID, {}, look::fontSmall, look::inkMuted,
          at({0.5f, 0}, {0, captionBottom + captionHeight / 2}, {size.x - 16, captionHeight}));
    const float valueBottom = captionBottom + captionHeight + gap, valueHeight = size.y - valueBottom - 2;
    return label(t, "Value", {}, "0", valueSize, valueColor,
                 at({0.5f, 0}, {0, valueBottom + valueHeight / 2}, {size.x - 16, valueHeight}));
}

/// The row of four counts under the score: kills, the best streak, headshots and the hit rate.
void countsRow(eng::GameObject& param, game::LevelResultScreen& screen, float y) {
    constexpr Vec2 size{164, 80};
    constexpr float step = 174;
    screen.KillText = tile(param, "Kill", "LRKills", {-1.5f * step, y}, size, look::fontButton, look::ink);
    screen.KillStreakText =
        tile(param, "KillStreak", "LRStreak", {-0.5f * step, y}, size, look::fontButton, look::ink);
    screen.HeadshotText =
        tile(param, "Headshot", "LRHeadshots", {0.5f * step, y}, size, look::fontButton, look::accentDark);
    screen.HitRateText =
        tile(param, "HitRate", "LRHitRate", {1.5f * step, y}, size, look::fontButton, look::ink);
}

/// The coins paid: the coin and its number centred together, however long the number.
void coinRow(eng::GameObject& parent, game::LevelResultScreen& screen, Vec2 position) {
    eng::GameObject& coin = rect(parent, "Coin", at({0.5f, 0.5f}, position, {400, 52}));
    auto& pair = coin.add<eng::HorizontalLayoutGroup>();
    pair.setSpacing(12);
    pair.setChildAlignment(eng::TextAnchor::MiddleCenter);
    label(coin, "Plus", {}, "+", look::fontHeading, look::coinDark, at({0.5f, 0.5f}, {0, 0}, {24, 52}));
    image(coin, "Icon", sprite::coin, eng::Color::white(), at({0.5f, 0.5f}, {0, 0}, {46, 46}));
    eng::Text& coins = counting(label(coin, "Value", {}, "0", look::fontHeading, look::coinDark,
                                      at({0.5f, 0.5f}, {0, 0}, {0, 52}), eng::TextAnchor::MiddleLeft));
    coins.setWrap(false);
    coins.gameObject().add<eng::ContentSizeFitter>().setHorizontalFit(eng::FitMode::PreferredSize);
    screen.CoinText = coins;
    screen.CoinTransform = *coin.rectTransform();
}

/// Home and Retry offer a full-screen video first, Next and Share do not; `won` leads with Next,
/// else with Retry. Returns the row.
eng::GameObject& buttonRow(eng::GameObject& parent, game::LevelResultScreen& screen, Vec2 position,
                           bool won) {
    eng::GameObject& buttons = rect(parent, "Buttons", at({0.5f, 0.5f}, position, {700, 90}));
    auto& home = button(buttons, "Home", secondary(), "PMHome", {}, sprite::back,
                        at({0.5f, 0.5f}, {-250, 0}, {180, 76}));
    bind(home.onClick, screen, "HomeButton");
    auto& retry = button(buttons, "Retry", won ? secondary() : primary(), "LRRetry", {}, {},
                         at({0.5f, 0.5f}, {-50, 0}, {180, won ? 76.0f : 84.0f}));
    bind(retry.onClick, screen, "RetryButton");
    auto& next = button(buttons, "Next", won ? primary() : secondary(), "LRNext", {}, sprite::play,
                        at({0.5f, 0.5f}, {160, 0}, {200, won ? 84.0f : 76.0f}));
    bind(next.onClick, screen, "NextLevelButton");
    auto& share =
        button(buttons, "Share", chip(), {}, {}, sprite::share, at({0.5f, 0.5f}, {310, 0}, {76, 76}));
    bind(share.onClick, screen, "ShareButton");
    backKey(buttons, backOrder::menu, screen, "HomeButton");
    return buttons;
}

/// The medal won, its name in its colour, and (small, before an arrow) the medal it improved on.
void medalRow(eng::GameObject& parent, game::LevelPlayingGameWinController& screen, float y) {
    eng::GameObject& row = rect(parent, "Medal", at({0.5f, 0.5f}, {0, y}, {640, 96}));
    auto& line = row.add<eng::HorizontalLayoutGroup>();
    line.setSpacing(16);
    line.setChildAlignment(eng::TextAnchor::MiddleCenter);
    // The small medal keeps its shape at the left of its rect; the arrow takes the rest.
    eng::Image& before =
        image(row, "Before", "Medal_Silver", eng::Color::white(), at({0.5f, 0.5f}, {0, 0}, {96, 56}));
    before.setPreserveAspect(true);
    image(before.gameObject(), "Arrow", sprite::play, look::inkMuted, at({1, 0.5f}, {-12, 0}, {22, 22}));
    screen.PreviousMedalImage = before;
    screen.MedalImage =
        image(row, "Image", "Medal_None", eng::Color::white(), at({0.5f, 0.5f}, {0, 0}, {76, 95}));
    eng::Text& name = label(row, "Name", {}, "", look::fontHeading, look::ink,
                            at({0.5f, 0.5f}, {0, 0}, {0, 60}), eng::TextAnchor::MiddleLeft);
    name.setWrap(false);
    name.gameObject().add<eng::ContentSizeFitter>().setHorizontalFit(eng::FitMode::PreferredSize);
    screen.MedalName = name;
}

}  // namespace

game::LevelPlayingGameWinController& levelWinScreen(eng::GameObject& safe) {
    eng::GameObject& root = popupRoot(safe, "GameWinUI", "Window");
    auto& screen = root.add<game::LevelPlayingGameWinController>();
    screen.Anim = *root.get<eng::Animator>();
    eng::GameObject& w =
        panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {760, 640})).gameObject();
    eng::GameObject& blocks = rect(w, "Blocks", fill());
    label(blocks, "Title", "LRWin", {}, look::fontHeading, look::accentDark,
          at({0.5f, 0.5f}, {0, 276}, {680, 52}));
    medalRow(blocks, screen, 200);

    eng::GameObject& param = rect(blocks, "Param", at({0.5f, 0.5f}, kParam, {700, 190}));
    screen.ScoreText =
        counting(tile(param, "Score", "GOScore", {-176, 50}, kScoreTile, look::fontHeading, look::ink));
    screen.BestScoreText =
        tile(param, "Best", "GOBest", {176, 50}, kScoreTile, look::fontHeading, look::secondaryDark);
    countsRow(param, screen, -50);
    screen.ParamTransform = *param.rectTransform();

    eng::GameObject& exp = rect(blocks, "EXP", at({0.5f, 0.5f}, kEXP, {700, 60}));
    screen.EXPText = label(exp, "Value", {}, "+0 EXP", look::fontButton, look::accentDark,
                           at({0.5f, 0.5f}, kEXPValue, {240, 52}));
    // The level-up display comes over the experience won, which the bar has just taken in.
    screen.LevelUp = levelUpBar(exp, kEXPBar, kEXPValue - kEXPBar);
    screen.EXPTransform = *exp.rectTransform();

    coinRow(blocks, screen, kCoin);
    screen.BottomButtonTransform = *buttonRow(blocks, screen, kButtons, true).rectTransform();
    root.setActive(false);
    return screen;
}

game::LevelPlayingGameOverController& levelLostScreen(eng::GameObject& safe) {
    eng::GameObject& root = popupRoot(safe, "GameOverUI", "Window");
    auto& screen = root.add<game::LevelPlayingGameOverController>();
    // A column, so that the card closes up when there are no coins to show.
    eng::GameObject& w = columnPanel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {760, 0}), 22, 34);
    label(w, "Title", "LRLose", {}, look::fontHeading * 1.1f, look::secondaryDark,
          at({0.5f, 1}, {0, 0}, {680, 60}));
    eng::GameObject& param = rect(w, "Param", at({0.5f, 1}, {0, 0}, {700, 190}));
    screen.ScoreText =
        counting(tile(param, "Score", "GOScore", {0, 50}, kScoreTile, look::fontHeading, look::ink));
    countsRow(param, screen, -50);
    coinRow(w, screen, {0, 0});
    buttonRow(w, screen, {0, 0}, false);
    root.setActive(false);
    return screen;
}

}  // namespace content
