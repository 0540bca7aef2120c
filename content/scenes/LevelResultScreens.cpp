#include "content/scenes/LevelResultScreens.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/scenes/MatchMenus.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/UiKit.hpp"

namespace content {

namespace {

using namespace ui;

eng::Text* value(eng::GameObject& row) {
    return row.child("Value")->get<eng::Text>();
}

/// The window with its title, the match's numbers and the ways on; `won` leads with Next, else
/// with Retry.
void fill(eng::GameObject& root, game::LevelResultScreen& screen, bool won) {
    eng::GameObject& w =
        panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {640, 540})).gameObject();
    label(w, "Title", won ? "LRWin" : "LRLose", {}, look::fontHeading * 1.1f,
          won ? look::accentDark : look::secondaryDark, at({0.5f, 1}, {0, -64}, {600, 70}));
    eng::GameObject& param = rect(w, "Param", at({0.5f, 0.5f}, {0, 50}, {600, 220}));
    screen.ScoreText = value(valueRow(param, "Score", "GOScore", 70, look::ink));
    screen.KillText = value(valueRow(param, "Kill", "LRKills", 0, look::ink));
    screen.HeadshotText = value(valueRow(param, "Headshot", "LRHeadshots", -70, look::accentDark));

    eng::GameObject& buttons = rect(w, "Buttons", at({0.5f, 0}, {0, 130}, {600, 110}));
    auto& home = button(buttons, "Home", secondary(), "PMHome", {}, sprite::back,
                        at({0.5f, 0.5f}, {-200, 0}, {180, 76}));
    bind(home.onClick, screen, "HomeButton");
    auto& retry = button(buttons, "Retry", won ? secondary() : primary(), "LRRetry", {}, {},
                         at({0.5f, 0.5f}, {0, 0}, {190, won ? 76.0f : 84.0f}));
    bind(retry.onClick, screen, "RetryButton");
    auto& next = button(buttons, "Next", won ? primary() : secondary(), "LRNext", {}, sprite::play,
                        at({0.5f, 0.5f}, {200, 0}, {180, won ? 84.0f : 76.0f}));
    bind(next.onClick, screen, "NextLevelButton");
    ButtonStyle plain{look::panel, look::textMuted, sprite::pill, look::fontBody};
    auto& share = button(w, "Share", plain, "SSShare", {}, {}, at({0.5f, 0}, {0, 44}, {220, 50}));
    bind(share.onClick, screen, "ShareButton");
    backKey(root, backOrder::menu, screen, "HomeButton");
    root.setActive(false);
}

}  // namespace

game::LevelPlayingGameWinController& levelWinScreen(eng::GameObject& safe) {
    eng::GameObject& root = popupRoot(safe, "GameWinUI", "Window");
    auto& screen = root.add<game::LevelPlayingGameWinController>();
    fill(root, screen, true);
    return screen;
}

game::LevelPlayingGameOverController& levelLostScreen(eng::GameObject& safe) {
    eng::GameObject& root = popupRoot(safe, "GameOverUI", "Window");
    auto& screen = root.add<game::LevelPlayingGameOverController>();
    fill(root, screen, false);
    return screen;
}

}  // namespace content
