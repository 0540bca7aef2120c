/*
 * Paints one white, round-ended bar picture per size and stacks it twice, as a track and as a fill
 * that is cut to show progress.
 */
#include "content/ui/ProgressBar.hpp"

#include "engine/render/SpriteRegistry.hpp"

namespace content::ui {

void registerBarSprite(const char* name, eng::Vec2 size) {
    eng::SpriteRegistry::addProcedural(
        name, static_cast<int>(size.x * 2), static_cast<int>(size.y * 2), [](eng::Painter& p, eng::Vec2 s) {
            p.fillRoundedRect({0, 0, s.x, s.y}, s.y / 2, eng::Color::white());
            // The gloss starts and ends half a height in from the sides, which keeps it clear of
            // the round ends.
            p.capsule({s.y / 2, s.y * 0.7f}, {s.x - s.y / 2, s.y * 0.7f}, s.y * 0.12f, {1, 1, 1, 0.35f});
        });
}

eng::Image& progressBar(eng::GameObject& parent, const char* sprite, eng::Color track, eng::Color fill,
                        const Place& place) {
    image(parent, "Track", sprite, track, place).setRaycastTarget(false);
    eng::Image& top = image(parent, "Top", sprite, fill, place);
    // Filled cuts the picture instead of squeezing it, so the left end stays round at any amount.
    top.setType(eng::ImageType::Filled);
    top.setFillMethod(eng::FillMethod::Horizontal);
    top.setRaycastTarget(false);
    return top;
}

}  // namespace content::ui
