#pragma once
// Pictures of the arena's obstacles: a stone wall, a wooden plank turning on a metal post.
#include "engine/core/Math.hpp"

namespace content {

/// Sprite names.
inline constexpr const char* kWallSprite = "barrier.wall";
inline constexpr const char* kPlankSprite = "barrier.plank";
inline constexpr const char* kPostSprite = "barrier.post";
inline constexpr const char* kHubSprite = "barrier.hub";

/// Sizes in arena units (the pictures are painted at twice these).
inline constexpr eng::Vec2 kWallSize{40, 240};
inline constexpr eng::Vec2 kPlankSize{320, 20};
/// The post's picture, its foot included; the column itself is `kPostWidth` wide.
inline constexpr eng::Vec2 kPostSize{64, 190};
inline constexpr float kPostWidth = 22;
inline constexpr float kHubSize = 34;

/// Registers the obstacle pictures.
void registerArenaSprites();

}  // namespace content
