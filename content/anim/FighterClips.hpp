#pragma once
// The clip animation of every fighter: the stance, the aim, the draw, the release, the flinch and
// the walk, on the bones of the fighter body.
#include "engine/anim/Animation.hpp"

namespace content {

/// Where the bow sits and how far it draws, shared by the fighter templates and their clips.
struct BowGeometry {
    /// Distance of the bow's grip along the front forearm.
    static constexpr float gripX = 40;
    /// The nock at rest, behind the grip in the bow's space.
    static constexpr float slackX = -16;
    /// How far the nock travels at a full draw.
    static constexpr float drawLength = 42;
    /// Hand angle (relative to the shoulder) at the lowest and highest aim.
    static constexpr float lowestAim = -140, highestAim = -40;
};

/// Path of the nock below the archer's object.
extern const char* const kNockPath;

/// Which release a fighter's clips carry.
enum class FighterClipSet {
    bow,               ///< the string lets go
    thrown,            ///< the throwing arm swings through
    thrownWithEffect,  ///< the same, calling the throw's effect ("StartShoot", "EndShoot")
};

/// Seconds into the throw at which its effect plays (the hand at its furthest).
inline constexpr float kThrowEffectTime = 0.16f;

/// Adds the eight states every fighter carries (Idle the default) to the clip player.
void addFighterClips(eng::Animation& animation, FighterClipSet set = FighterClipSet::bow);

}  // namespace content
