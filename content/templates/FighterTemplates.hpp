#pragma once
// The fighter templates: one per weapon, each a character root with its health bar and the archer's
// body, clips, bow and weapon anchors.
#include <array>

namespace content {

/// The fighter templates of the eight weapons, in weapon order.
inline constexpr std::array<const char*, 8> kFighterTemplates = {
    "Bowman", "Spearman", "Snowboy", "StickmanKnife", "StickmanBigArrow", "StickmanMagicCard", "StickmanAxe",
    "StickmanGrenade",
};

/// Registers the eight fighter templates and their projectiles.
void registerFighterTemplates();

}  // namespace content
