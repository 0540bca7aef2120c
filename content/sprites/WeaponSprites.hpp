#pragma once
// Pictures of the weapons the fighters hold.

namespace content {

/// Name of the bow picture: a thin arc, its grip on the right edge, its tips on the left.
inline constexpr const char* kBowSprite = "bow";
/// The bow's size in canvas units (the picture is drawn at twice this).
inline constexpr float kBowWidth = 24, kBowHeight = 116;
/// How far the tips sit behind the grip.
inline constexpr float kBowDepth = 16;
/// Half the bow's stroke.
inline constexpr float kBowStroke = 2.5f;

/// Name of the great bow's picture (the big arrow's): taller and heavier, with steel-capped tips;
/// its grip on the right edge like the bow's.
inline constexpr const char* kGreatBowSprite = "greatBow";
/// The great bow's size in canvas units (its tips as far behind the grip as the bow's).
inline constexpr float kGreatBowWidth = 28, kGreatBowHeight = 150;
/// Half the great bow's stroke.
inline constexpr float kGreatBowStroke = 3.6f;

/// Name of the arrow picture: nock and fletching on the left, the head's point on the right edge.
inline constexpr const char* kArrowSprite = "arrow";
/// The arrow's size in canvas units (the picture is drawn at four times this).
inline constexpr float kArrowLength = 70, kArrowThickness = 8;

/// Registers the weapon pictures.
void registerWeaponSprites();

}  // namespace content
