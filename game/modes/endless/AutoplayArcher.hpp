#pragma once
// The built-in player of soak runs: it aims at the nearest living enemy and shoots through the
// player's drag area, takes the revive when the coins allow, restarts after each game over, and
// prints one line per match. It lives across scene loads.
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/aim/DragConsoleController.hpp"

namespace game {

class PlayingSceneController;

class AutoplayArcher : public eng::Cloneable<AutoplayArcher> {
public:
    /// Frames a drag is held before release.
    static constexpr int kDragFrames = 18;
    /// Game seconds between shots.
    static constexpr float kShotGap = 2.5f;
    /// Share of shots aimed well wide of the enemy, so matches are won and lost.
    static constexpr float kMissShare = 0.5f;
    /// Real seconds the game-over menu stays before the restart.
    static constexpr float kRestartDelay = 1.5f;
    /// Shots in a row without a kill after which it lobs, as over a wall between the fighters.
    static constexpr int kShotsBeforeLob = 4;
    /// Lowest launch angle of a lob, degrees (each lob draws its own from here up to 68).
    static constexpr float kLobAngle = 45;

    /// Where each match's line goes (standard output unless a test replaces it).
    std::function<void(const std::string&)> report;
    /// Matches finished so far.
    int matches = 0;

    AutoplayArcher();

    void update() override;

private:
    /// The drag area of that player, or null.
    DragConsoleController* dragArea(eng::GameObject* player);
    void aim(DragConsoleController& drag);
    void matchOver();

    eng::Ref<DragConsoleController> drag_;
    eng::Ref<eng::GameObject> dragOwner_;
    eng::Vec2 pull_;
    int dragFrame_ = -1;
    float sinceShot_ = 0;
    int shotsSinceKill_ = 0;
    int killsSeen_ = 0;
    double matchStart_ = -1;
    double overAt_ = -1;
    eng::Ref<PlayingSceneController> match_;
};

}  // namespace game
