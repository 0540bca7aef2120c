#pragma once
// The shot schedule all bots share (how often a shot is aimed to hit, the pause between shots), as
// a match sets it: where every match starts, and the steps it takes at exact kill counts.
#include <span>

namespace game {

/// A change of the bots' schedule at an exact kill count; 0 leaves that value as it was.
struct BotScheduleStep {
    int kills;    ///< the kill count it is taken at
    int shotMin;  ///< the new fewest shots per aimed hit (with shotMax; 0: both unchanged)
    int shotMax;  ///< the new most shots per aimed hit
    float delay;  ///< the new pause between shots (0: unchanged)
};

/// The endless match's steps by kills, which the level mode takes by its enemies' deaths.
inline constexpr BotScheduleStep kMatchSchedule[] = {
    {7, 2, 4, 0}, {10, 1, 4, 3.5f}, {20, 1, 3, 0}, {30, 0, 0, 3}};
/// The counts of those at which one more spawner's enemies come with more health.
inline constexpr int kSuperHealthCounts[] = {50, 60};

class BotSchedule {
public:
    /// The schedule every match starts from: an aimed hit in 3 to 6 shots, 4.5 s apart.
    static void reset();
    /// Takes the table's step for `kills`, when it has one.
    static void step(std::span<const BotScheduleStep> table, int kills);
};

}  // namespace game
