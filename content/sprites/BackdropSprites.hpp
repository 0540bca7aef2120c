#pragma once
// The arena's six backdrops and the menus' one, painted in one style: a sky gradient, a low sun or
// moon, two layers of soft silhouettes and a flat ground band, told apart by hue and skyline.
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/render/Painter.hpp"

namespace content {

/// The arena backdrops' size in pixels and canvas units: as tall as the arena canvas and wide enough
/// to cover it on screens from 4:3 to 21:9, cropped at the sides, never stretched.
inline constexpr eng::Vec2 kBackdropSize{1680, 720};
/// The menus' backdrop, stretched over a 16:9 canvas.
inline constexpr eng::Vec2 kMenuBackdropSize{1280, 720};
/// Canvas units at the top of the arena that stay plain sky (no sun, stars or clouds): the HUD's
/// captions sit there.
inline constexpr float kBackdropCalmTop = 170;
/// Number of arena backdrops, in the order of the random background's table.
inline constexpr int kBackdropCount = 6;

/// The sprite name of arena backdrop `index` (table order).
std::string_view backdropName(int index);
/// Paints arena backdrop `index` into a picture of `size` pixels; without `decoration` the stars and
/// clouds are left out (what lies behind the HUD must look the same either way).
void paintBackdrop(eng::Painter& painter, eng::Vec2 size, int index, bool decoration = true);
/// Registers the six arena backdrops under their table names, and the menus' backdrop.
void registerBackdropSprites();

}  // namespace content
