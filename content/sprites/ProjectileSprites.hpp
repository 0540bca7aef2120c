#pragma once
// Pictures of what the fighters throw and shoot besides the arrow. Each points right: its tip on
// the right edge, its tail on the left, drawn in its own colours (never tinted).
#include "engine/core/Math.hpp"

namespace content {

/// One projectile picture: its name and its size in canvas units (length along the nose x width).
struct ProjectilePicture {
    const char* name;
    eng::Vec2 size;
};

namespace projectile {
inline constexpr ProjectilePicture spear{"proj.spear", {110, 10}};
inline constexpr ProjectilePicture snowball{"proj.snowball", {22, 22}};
inline constexpr ProjectilePicture knife{"proj.knife", {48, 12}};
inline constexpr ProjectilePicture bigArrow{"proj.bigArrow", {100, 14}};
inline constexpr ProjectilePicture card{"proj.card", {30, 20}};
inline constexpr ProjectilePicture axe{"proj.axe", {44, 44}};
inline constexpr ProjectilePicture grenade{"proj.grenade", {24, 24}};
inline constexpr ProjectilePicture tennisBall{"proj.tennisBall", {20, 20}};
inline constexpr ProjectilePicture fireBolt{"proj.fireBolt", {44, 20}};
inline constexpr ProjectilePicture boulder{"proj.boulder", {40, 40}};
inline constexpr ProjectilePicture lance{"proj.lance", {130, 14}};
inline constexpr ProjectilePicture poisonArrow{"proj.poisonArrow", {100, 14}};
inline constexpr ProjectilePicture shovel{"proj.shovel", {64, 14}};
}  // namespace projectile

/// Registers every picture above.
void registerProjectileSprites();

}  // namespace content
