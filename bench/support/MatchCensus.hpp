#pragma once
// A census of what is moving in the running endless match: the measure of whether a frame is busy.
#include <string>

namespace bench {

/// What is moving in the match at one frame.
struct MatchCensus {
    bool playerAlive = false;     ///< the player's archer lives
    int enemiesAlive = 0;         ///< living archers of the other side
    int arrowsFlying = 0;         ///< projectiles in flight
    int corpseBodiesFalling = 0;  ///< dynamic corpse bones moving down faster than a stumble

    /// The player, two enemies, arrows in flight and a ragdoll falling, all at once.
    bool busy() const { return playerAlive && enemiesAlive >= 2 && arrowsFlying >= 1 && corpseBodiesFalling >= 1; }
    /// One line for logs and skip messages.
    std::string describe() const;
    /// Counts the running match.
    static MatchCensus take();
};

}  // namespace bench
