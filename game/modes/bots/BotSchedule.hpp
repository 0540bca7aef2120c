#pragma once
// How the match modes tighten the bots as enemies fall: the shared hit-and-miss schedule steps at
// 7, 10, 20 and 30 kills, and at 50 and again at 60 one more spawner's enemies come stronger. The
// endless match counts its kills, the level mode its enemies' deaths.

namespace game {

class BotSchedule {
public:
    /// Applies the schedule's step for a count reached exactly (nothing between steps).
    static void step(int count);
    /// Whether a count reached exactly gives one more spawner super health.
    static bool superHealthAt(int count);
};

}  // namespace game
