#pragma once
// Pictures of the character skills: what the skill parts hold (the gift sack, the revolver, the web
// shooter, the chest reactor), the web that wraps a fighter and the laser's running pattern.
#include "engine/core/Math.hpp"

namespace content {

namespace skillSprite {
inline constexpr const char* giftSack = "skill.giftSack";      ///< a red sack tied with gold, its neck up
inline constexpr const char* gun = "skill.gun";                ///< a revolver, its muzzle on the right
inline constexpr const char* webShooter = "skill.webShooter";  ///< a small dark cuff with a white nozzle
inline constexpr const char* reactor = "skill.reactor";        ///< a glowing ring set in a dark plate
inline constexpr const char* web = "skill.web";                ///< a white web of spokes and rings
inline constexpr const char* laser = "skill.laser";            ///< one repeat of the beam's running pattern
inline constexpr const char* bolt = "skill.bolt";  ///< the reload dial's icon: a white lightning bolt
}  // namespace skillSprite

/// Sizes in canvas units of the parts' pictures.
inline constexpr eng::Vec2 kGiftSackSize{34, 38}, kGunSize{34, 20}, kWebShooterSize{14, 14},
    kReactorSize{18, 18};

/// Registers the pictures above.
void registerSkillSprites();

}  // namespace content
