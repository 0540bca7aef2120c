#pragma once
// The counters of one level match. The match advances Score, KilledStickman and HeadShot; the kill
// streak and the hit counts are shown by the result screens and stay as the scene set them.
#include "engine/core/Component.hpp"

namespace game {

class LevelPlayingScoreManager : public eng::Cloneable<LevelPlayingScoreManager> {
public:
    /// Points: 1 per kill, 2 for a headshot kill.
    int Score = 0;
    /// Kills, the boss included.
    int KilledStickman = 0;
    /// The longest run of kills.
    int MaxKillStreak = 0;
    /// The current run of kills.
    int CurrentKillStreak = 0;
    /// Projectiles shot.
    int ShotArrow = 0;
    /// Projectiles that hit.
    int HitArrow = 0;
    /// Kills by a headshot.
    int HeadShot = 0;
};

}  // namespace game
