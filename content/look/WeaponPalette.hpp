#pragma once
// The colours of weapons, projectiles, skills and explosions: materials a player reads at a glance
// (steel, wood, snow, fire, poison), kept beside the main palette.
#include "engine/core/Math.hpp"

namespace content::look {

inline constexpr eng::Color snow = eng::Color::hex(0xf7fbff);        ///< snowballs and their puff
inline constexpr eng::Color snowShade = eng::Color::hex(0xaecbe6);   ///< the shaded side of snow
inline constexpr eng::Color steel = eng::Color::hex(0xd6dde8);       ///< blades and spear heads
inline constexpr eng::Color steelEdge = eng::Color::hex(0x8c97ab);   ///< their shaded edge
inline constexpr eng::Color haft = eng::Color::hex(0x8a5630);        ///< spear and axe handles
inline constexpr eng::Color haftLight = eng::Color::hex(0xb67a44);   ///< their lit side
inline constexpr eng::Color cardRed = eng::Color::hex(0xd7263d);     ///< the card's suit
inline constexpr eng::Color olive = eng::Color::hex(0x4f6b2e);       ///< the grenade's body
inline constexpr eng::Color oliveLight = eng::Color::hex(0x7c9a4a);  ///< its lit segments
inline constexpr eng::Color felt = eng::Color::hex(0xd8e84a);        ///< the tennis ball
inline constexpr eng::Color flame = eng::Color::hex(0xff8a1f);       ///< fire, blasts, muzzle flashes
inline constexpr eng::Color flameCore = eng::Color::hex(0xffe58a);   ///< the hot heart of a flame
inline constexpr eng::Color smoke = eng::Color::hex(0x5b5f6b);       ///< smoke after a blast
inline constexpr eng::Color poison = eng::Color::hex(0x7cff4f);      ///< the poison arrow's glow
inline constexpr eng::Color rock = eng::Color::hex(0x8d8a82);        ///< the boulder
inline constexpr eng::Color rockShade = eng::Color::hex(0x5e5b55);   ///< its shaded facets
inline constexpr eng::Color gold = eng::Color::hex(0xe0b243);        ///< lance bands and gun fittings
inline constexpr eng::Color lanceBlue = eng::Color::hex(0x2f5fb3);   ///< the lance's stripes
inline constexpr eng::Color laserRed = eng::Color::hex(0xff3b3b);    ///< the laser's beam
inline constexpr eng::Color laserCore = eng::Color::hex(0xfff1f1);   ///< its white-hot core
inline constexpr eng::Color reactor = eng::Color::hex(0x8ff3ff);     ///< the chest reactor's glow
inline constexpr eng::Color web = eng::Color::hex(0xf4f6fa);         ///< web and thread
inline constexpr eng::Color giftRed = eng::Color::hex(0xc62828);     ///< the gift sack
inline constexpr eng::Color bombBody = eng::Color::hex(0x23262f);    ///< the arena bomb

}  // namespace content::look
