/*
 * Draws one gradient at start and sets it on each trail that is present, so one projectile's
 * trails match each other.
 */
#include "game/combat/effects/TrailRendererRandomImage.hpp"

#include "game/combat/effects/EffectRandom.hpp"

namespace game {

void TrailRendererRandomImage::start() {
    if (colors.empty()) return;
    const eng::ColorGradient& picked =
        colors[static_cast<std::size_t>(EffectRandom::index(int(colors.size())))];
    for (const eng::Ref<eng::TrailRenderer>& trail : Trails)
        if (trail) trail->setColorGradient(picked);
}

}  // namespace game
