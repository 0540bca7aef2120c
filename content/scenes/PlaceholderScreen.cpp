#include "content/scenes/PlaceholderScreen.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/UiKit.hpp"
#include "game/foundation/scenes/EscapeDetector.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"

namespace content {

void buildPlaceholderScreen(const std::string& title) {
    using namespace content::ui;
    Canvases c = canvases();
    image(*c.arena, "Backdrop", sprite::menuBackdrop, eng::Color::white(), fill());
    eng::GameObject& screen = rect(*c.hud, "Placeholder", fill());
    panel(screen, "Card", look::panelDark.withAlpha(0.92f), at({0.5f, 0.5f}, {0, 10}, {640, 300}));
    label(screen, "Title", {}, title, look::fontTitle * 0.75f, look::textLight, at({0.5f, 0.5f}, {0, 60}, {620, 100}));
    label(screen, "Soon", {}, "COMING SOON", look::fontButton, look::glow, at({0.5f, 0.5f}, {0, -20}, {620, 50}));
    auto& back = button(screen, "Back", secondary(), "PMHome", {}, sprite::back, at({0.5f, 0.5f}, {0, -100}, {260, 76}));
    back.onClick.addListener([] { game::GameSceneManager::startMenu(); });
    // The detector sits on the screen's own object and its listener captures nothing, so it holds
    // no reference to anything built here.
    auto& escape = screen.add<game::EscapeDetector>();
    escape.onEscape.addListener([] { game::GameSceneManager::startMenu(); });
}

}  // namespace content
