/*
 * Builds a screen with a backdrop, a heading and one carousel, which a loop fills with pages. The
 * escape listener is the way back to the start menu.
 */
#include "content/scenes/CarouselDemo.hpp"

#include <string>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/Carousel.hpp"
#include "content/ui/UiKit.hpp"
#include "game/foundation/scenes/EscapeDetector.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"

namespace content {

void buildCarouselDemo(eng::Scene&) {
    using namespace content::ui;
    Canvases c = canvases();
    image(*c.arena, "Backdrop", sprite::menuBackdrop, eng::Color::white(), fill());
    label(*c.hud, "Heading", {}, "CAROUSEL", look::fontHeading, look::textLight,
          at({0.5f, 1}, {0, -60}, {600, 60}));
    Carousel carousel =
        ui::carousel(*c.hud, kCarouselDemoView, at({0.5f, 0.5f}, {0, -10}, {1100, 440}), {420, 360}, 40);
    const eng::Color shades[] = {look::secondary, look::accentDark, look::on, look::diamondDark};
    // Object names count from 0 and captions from 1, so "Page0" shows "PAGE 1". The remainder
    // repeats the four shades: pages 0 and 4 look alike. Change the 4 along with the array's
    // length.
    for (int i = 0; i < kCarouselDemoPages; ++i)
        carouselPage(carousel, "Page" + std::to_string(i), "PAGE " + std::to_string(i + 1), shades[i % 4]);
    auto& escape = c.hud->add<game::EscapeDetector>();
    escape.onEscape.addListener([] { game::GameSceneManager::startMenu(); });
}

}  // namespace content
