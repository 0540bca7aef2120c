#pragma once
// The built-in player's hand on one drag area, for soak runs and benchmarks: every couple of seconds
// it aims at the nearest living fighter of the other side, pulls as a finger would and lets go. Half
// its shots go wide, so matches are won and lost; after a run of misses it lobs, as over a wall.
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/aim/DragConsoleController.hpp"

namespace game {

class AutoplayShooter {
public:
    /// Frames a drag is held before release.
    static constexpr int kDragFrames = 18;
    /// Game seconds between shots.
    static constexpr float kShotGap = 2.5f;
    /// Share of shots aimed well wide of the target, so matches are won and lost.
    static constexpr float kMissShare = 0.5f;
    /// Shots in a row without a kill after which it lobs, as over a wall between the fighters.
    static constexpr int kShotsBeforeLob = 4;
    /// Shots in a row without a kill after which it tries the other rivals in turn, two shots each:
    /// the nearest may stand where no shot reaches (behind a barrier, under the pick-ups).
    static constexpr int kShotsBeforeOtherRivals = 12;
    /// Lowest launch angle of a lob, degrees (each lob draws its own from here up to 68).
    static constexpr float kLobAngle = 45;
    /// Real seconds a result stays on screen before the built-in player plays again.
    static constexpr float kRestartDelay = 1.5f;
    /// Real seconds a lesson's card stays open before the built-in player closes it.
    static constexpr float kReadSeconds = 1.5f;

    /// One frame of a living fighter's area: the drag under way goes on, or after the gap a new one
    /// starts at a fighter on layer `rivalLayer`.
    void update(DragConsoleController& drag, int rivalLayer);
    /// No fighter to play this frame: the drag under way is dropped.
    void idle() { dragFrame_ = -1; }
    /// A kill: straight shots again.
    void killed() { shotsSinceKill_ = 0; }
    /// The video reward's offer open over the match: collects it, as a player must before playing
    /// on (its window takes the touches). True when it did.
    static bool answerVideoReward();
    /// The drag area under `player` (a fighter's clone), or null. The player keeps its one area:
    /// it is looked up again only for another player, or when it left the active hierarchy (where
    /// a search would no longer find it), since a search every frame costs more than the shot.
    DragConsoleController* dragArea(eng::GameObject* player);
    /// A new match.
    void reset() {
        dragFrame_ = -1;
        shotsSinceKill_ = 0;
    }

private:
    void aim(DragConsoleController& drag, int rivalLayer);

    eng::Ref<DragConsoleController> drag_;
    eng::Ref<eng::GameObject> dragOwner_;
    eng::Vec2 pull_;
    int dragFrame_ = -1;
    float sinceShot_ = 0;
    int shotsSinceKill_ = 0;
};

}  // namespace game
