#pragma once
// Every projectile a fighter template can fire: its picture and size, how it sticks and what it
// does besides (spin, shatter, explode, bounce). The fighter templates show the loaded one with
// the same picture.
#include <limits>
#include <string_view>

#include "content/sprites/ProjectileSprites.hpp"
#include "content/sprites/WeaponSprites.hpp"
#include "content/templates/CombatTemplates.hpp"

namespace content {

/// What a projectile does besides flying and sticking.
enum class ProjectileExtra {
    none,
    spin,     ///< turns over and over in flight; stuck, it shows `stuckAngle`
    snow,     ///< shatters into snow on the first thing it meets
    grenade,  ///< explodes where it sticks
    tennis,   ///< bounces back off what it struck
};

struct ProjectileKind {
    const char* name;    ///< the template's name
    const char* sprite;  ///< its picture
    eng::Vec2 size;      ///< length along the nose x width
    float sharpness, piercing, destroyDelay, damage;
    ProjectileExtra extra = ProjectileExtra::none;
    float stuckAngle = 0;  ///< the picture's angle once a spinning projectile sticks
};

namespace projectiles {
inline constexpr float kAlwaysSticks = std::numeric_limits<float>::infinity();
inline constexpr ProjectileKind arrow{
    kArrowTemplate, kArrowSprite, {kArrowLength, kArrowThickness}, 2, 0.3f, 6, 100};
inline constexpr ProjectileKind spear{"Spear", projectile::spear.name, projectile::spear.size, 3, 0.35f, 6,
                                      160};
inline constexpr ProjectileKind spearX2{
    "SpearX2", projectile::spear.name, projectile::spear.size, 3, 0.35f, 6, 320};
inline constexpr ProjectileKind snowball{
    "Snowball", projectile::snowball.name, projectile::snowball.size, kAlwaysSticks, 0, 5,
    140,        ProjectileExtra::snow};
inline constexpr ProjectileKind knife{"Knife", projectile::knife.name, projectile::knife.size, 2, 0.4f, 6,
                                      120,     ProjectileExtra::spin};
inline constexpr ProjectileKind knifeX2{"KnifeX2", projectile::knife.name, projectile::knife.size, 2, 0.4f, 6,
                                        240,       ProjectileExtra::spin};
inline constexpr ProjectileKind bigArrow{
    "BigArrow", projectile::bigArrow.name, projectile::bigArrow.size, 3, 0.35f, 6, 160};
inline constexpr ProjectileKind bigArrowX2{
    "BigArrowX2", projectile::bigArrow.name, projectile::bigArrow.size, 3, 0.35f, 6, 320};
inline constexpr ProjectileKind card{"Card", projectile::card.name, projectile::card.size, 4, 0.2f, 6, 120};
inline constexpr ProjectileKind axe{
    "Axe", projectile::axe.name, projectile::axe.size, 1.5f, 0.3f, 6, 160, ProjectileExtra::spin, -34};
inline constexpr ProjectileKind grenade{
    "Grenade", projectile::grenade.name, projectile::grenade.size, kAlwaysSticks, 0, 3,
    180,       ProjectileExtra::grenade};
inline constexpr ProjectileKind grenadeX2{
    "GrenadeX2", projectile::grenade.name, projectile::grenade.size, kAlwaysSticks, 0, 3,
    360,         ProjectileExtra::grenade};
inline constexpr ProjectileKind tennisBall{
    "TennisBall", projectile::tennisBall.name, projectile::tennisBall.size, kAlwaysSticks, 0, 4,
    100,          ProjectileExtra::tennis};
// The skill bodies' weapons.
inline constexpr ProjectileKind fireBolt{
    "FireBolt", projectile::fireBolt.name, projectile::fireBolt.size, kAlwaysSticks, 0.2f, 6, 250};
inline constexpr ProjectileKind lance{"Lance", projectile::lance.name, projectile::lance.size, 5, 0.35f, 6,
                                      300};
inline constexpr ProjectileKind poisonArrow{
    "PoisonArrow", projectile::poisonArrow.name, projectile::poisonArrow.size, 3, 0.35f, 6, 260};
inline constexpr ProjectileKind boulder{
    "Boulder", projectile::boulder.name, projectile::boulder.size, kAlwaysSticks, 0.1f, 6,
    320,       ProjectileExtra::spin};
// The miner boss's.
inline constexpr ProjectileKind shovel{"Shovel", projectile::shovel.name, projectile::shovel.size, 2, 0.3f, 6,
                                       170};

inline constexpr ProjectileKind all[] = {arrow,      spear,    snowball, knife,       knifeX2,   bigArrow,
                                         bigArrowX2, card,     axe,      grenade,     grenadeX2, spearX2,
                                         tennisBall, fireBolt, lance,    poisonArrow, boulder,   shovel};
}  // namespace projectiles

}  // namespace content
