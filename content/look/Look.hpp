#pragma once
// The game's look in one place: palette, line weights, font sizes and corner radii. Every screen
// and procedural sprite takes its colours and sizes from here.
#include "engine/core/Math.hpp"

namespace content::look {

// ---- palette ----
inline constexpr eng::Color night = eng::Color::hex(0x16213a);      ///< deepest background
inline constexpr eng::Color dusk = eng::Color::hex(0x2c3e66);       ///< upper sky of menus
inline constexpr eng::Color glow = eng::Color::hex(0xf2a65a);       ///< the low sun's warm horizon
inline constexpr eng::Color hillFar = eng::Color::hex(0x34486e);    ///< far silhouettes
inline constexpr eng::Color hillNear = eng::Color::hex(0x1f2c4a);   ///< near silhouettes
inline constexpr eng::Color ground = eng::Color::hex(0x141c30);     ///< ground band
inline constexpr eng::Color accent = eng::Color::hex(0xff7a3d);     ///< the main action (warm)
inline constexpr eng::Color accentDark = eng::Color::hex(0xc9531f); ///< the main action's lower edge
inline constexpr eng::Color secondary = eng::Color::hex(0x3f8efc);  ///< other actions
inline constexpr eng::Color secondaryDark = eng::Color::hex(0x2a62b8);  ///< their lower edge
inline constexpr eng::Color coin = eng::Color::hex(0xffc83d);       ///< coin gold
inline constexpr eng::Color coinDark = eng::Color::hex(0xd99a12);   ///< coin rim
inline constexpr eng::Color diamond = eng::Color::hex(0x3dd6f5);    ///< diamond cyan
inline constexpr eng::Color diamondDark = eng::Color::hex(0x1a9fc0);  ///< diamond facets
inline constexpr eng::Color panel = eng::Color::hex(0xf6f1e7);      ///< light panels
inline constexpr eng::Color panelDark = eng::Color::hex(0x24314f);  ///< dark panels and chips
inline constexpr eng::Color ink = eng::Color::hex(0x1d2233);        ///< dark text on light
inline constexpr eng::Color inkMuted =
    eng::Color::hex(0x4f566a);  ///< secondary text on light, still readable
inline constexpr eng::Color panelSunk = eng::Color::hex(0xe8e0cf);  ///< a plain button or a page sunk into a light panel
inline constexpr eng::Color textLight = eng::Color::hex(0xffffff);  ///< white text on dark
inline constexpr eng::Color textMuted = eng::Color::hex(0xb8c4dc);  ///< secondary text on dark
inline constexpr eng::Color on = eng::Color::hex(0x4cc46a);         ///< a switch that is on
inline constexpr eng::Color off = eng::Color::hex(0x8a93a6);        ///< a switch that is off
inline constexpr eng::Color shadow{0, 0, 0, 0.35f};                  ///< the one soft shadow
inline constexpr eng::Color dim{0.05f, 0.07f, 0.12f, 0.7f};          ///< behind popups
inline constexpr eng::Color figure = eng::Color::hex(0x0b0f1a);     ///< fighters, darkest on screen
// Arena obstacles are made of materials with an ink outline and a shaded side, so they read as
// solid against any sky or hills behind them.
inline constexpr eng::Color stone = eng::Color::hex(0xcfc6b4);       ///< the wall's blocks
inline constexpr eng::Color stoneShade = eng::Color::hex(0x9d927e);  ///< their shaded side and joints
inline constexpr eng::Color wood = eng::Color::hex(0xc0824a);        ///< the turning plank
inline constexpr eng::Color woodShade = eng::Color::hex(0x8a5630);   ///< its lower edge and grain
inline constexpr eng::Color metal = eng::Color::hex(0x76819a);       ///< posts, bands, hubs, arrowheads
inline constexpr eng::Color metalShade = eng::Color::hex(0x4f5870);  ///< their shaded side
inline constexpr eng::Color metalLight = eng::Color::hex(0xc3cbdb);  ///< their highlights
inline constexpr eng::Color fletching = eng::Color::hex(0xe8463a);   ///< arrow feathers
inline constexpr eng::Color healthPlayer = eng::Color::hex(0x35d04a);  ///< the player side's health fill
inline constexpr eng::Color healthEnemy = eng::Color::hex(0xe53935);   ///< the enemy side's health fill
inline constexpr eng::Color healthBoss = eng::Color::hex(0xb71cff);    ///< a boss's health fill
inline constexpr eng::Color blood = eng::Color::hex(0xa8111b);         ///< fresh blood, a dark red
inline constexpr eng::Color bloodDeep = eng::Color::hex(0x6a0910);     ///< its darkest drops

// ---- sizes (canvas units at 1280 x 720; text never below 18) ----
inline constexpr float fontTitle = 96;   ///< the game's name
inline constexpr float fontHeading = 44; ///< popup titles, big buttons
inline constexpr float fontButton = 30;  ///< ordinary buttons
inline constexpr float fontTab = 24;     ///< tab buttons, whose row shares one window's width
inline constexpr float fontBody = 26;    ///< body text, counters
inline constexpr float fontSmall = 20;   ///< captions under icons
inline constexpr float stroke = 6;       ///< the one line weight of figures and icons
inline constexpr float outline = 2.5f;   ///< the ink edge of arena obstacles
inline constexpr float radius = 22;      ///< panel corners
inline constexpr eng::Vec2 shadowOffset{0, -8};  ///< where the shadow falls

}  // namespace content::look
