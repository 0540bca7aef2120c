#pragma once
// The bosses of the level mode: each a weapon's fighter, a quarter larger, with twice a fighter's
// health and a look of its own.
#include <array>

namespace content {

/// Every boss template name the level table uses.
inline constexpr std::array<const char*, 15> kBossTemplates = {
    "Boss Archer Start", "Boss Snowboy",      "1-StickmanMummie", "Spearman Sparta",   "4-Spearman Nasus",
    "6-StickmanAxe6",    "3-StickmanGrenade", "Boss Archer",      "7-Bowman",          "5-StickmanAxe5",
    "7-StickmanAxe8",    "9-Spearman",        "2-StickmanShovel", "Bowman Saberlight", "12-StickmanMagicCard",
};

/// Registers the boss templates and the shovel they may throw.
void registerBossTemplates();

}  // namespace content
