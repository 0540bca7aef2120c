#pragma once
// The character skins "Stickman_" + character ID: the bow fighter in the character's body colour,
// with its headgear, clothes or plates as skin parts and its whole maximum health.

#include "engine/core/Math.hpp"

namespace eng {
class GameObject;
}

namespace content {

/// One dressing part on a bone's picture node, placed in the standing pose's world axes.
struct SkinPart {
    const char* bone;    ///< the bone whose picture node carries it
    const char* sprite;  ///< its picture (the part is named after what follows the sprite's first dot)
    eng::Vec2 size;      ///< canvas units
    eng::Vec2 offset;    ///< from the bone's joint: x towards the enemy, y up
    float angle = 0;     ///< degrees, from upright
    eng::Color tint = eng::Color::white();
};

/// Registers the eleven skin templates.
void registerSkinTemplates();
/// Adds the part under its bone's picture node of the fighter `root` (nothing when the bone is missing).
void addSkinPart(eng::GameObject& root, const SkinPart& part);

}  // namespace content
