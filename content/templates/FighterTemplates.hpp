#pragma once
// The fighter templates: one per weapon, each a character root with its health bar and the archer's
// body, clips, bow and weapon anchors.
#include <array>
#include <cstddef>
#include <memory>

namespace eng {
class GameObject;
}

namespace content {

/// The fighter templates of the eight weapons, in weapon order.
inline constexpr std::array<const char*, 8> kFighterTemplates = {
    "Bowman", "Spearman", "Snowboy", "StickmanKnife", "StickmanBigArrow", "StickmanMagicCard", "StickmanAxe",
    "StickmanGrenade",
};

/// Registers the eight fighter templates and their projectiles.
void registerFighterTemplates();

/// A new template of the fighter of weapon `weapon` (an index of kFighterTemplates) under another
/// root name: the base that character skins dress.
std::unique_ptr<eng::GameObject> buildFighterTemplate(std::size_t weapon, const char* rootName);

}  // namespace content
