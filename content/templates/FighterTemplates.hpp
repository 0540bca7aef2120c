#pragma once
// The fighter templates: one per weapon, each a character root with its health bar and the archer's
// body, clips, weapon and weapon anchors. Bows are drawn with their string; thrown weapons sit in
// the throwing hand.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "content/templates/ProjectileKinds.hpp"

namespace eng {
class GameObject;
}

namespace content {

/// The fighter templates of the eight weapons, in weapon order.
inline constexpr std::array<const char*, 8> kFighterTemplates = {
    "Bowman", "Spearman", "Snowboy", "StickmanKnife", "StickmanBigArrow", "StickmanMagicCard", "StickmanAxe",
    "StickmanGrenade",
};

/// How a fighter holds its weapon.
enum class Grip {
    bow,       ///< a bow in the front hand, the projectile on its string
    greatBow,  ///< a taller, heavier bow
    thrown,    ///< no bow: the projectile in the throwing hand, drawn back to throw
};

/// What a throw shows besides the projectile leaving.
enum class ThrowEffect { none, snowPuff, pinFlash };

/// One fighter's weapon.
struct FighterWeapon {
    Grip grip;
    const ProjectileKind* projectile;
    /// The power variant: one anchor per offset (degrees), or with none a `stronger` projectile.
    std::vector<float> powerOffsets;
    const ProjectileKind* stronger = nullptr;
    float arrowLoadingTime = 1, delayShot = 0.3f;
    ThrowEffect effect = ThrowEffect::none;
    /// The normal variant: one anchor per offset (degrees).
    std::vector<float> offsets{0};
};

/// Registers the eight fighter templates and their projectiles.
void registerFighterTemplates();

/// A new template of the fighter of weapon `weapon` (an index of kFighterTemplates) under another
/// root name: the base that character skins dress.
std::unique_ptr<eng::GameObject> buildFighterTemplate(std::size_t weapon, const char* rootName);
/// A new fighter template holding `weapon`: a skill body's.
std::unique_ptr<eng::GameObject> buildFighterTemplate(const FighterWeapon& weapon, const char* rootName);

}  // namespace content
