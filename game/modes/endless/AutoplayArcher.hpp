#pragma once
// The built-in player of soak runs: it aims at the nearest living enemy and shoots through the
// player's drag area, takes the revive when the coins allow, and goes on after each end as a player
// would: the endless match again, or in the level mode the next level after a win and the same one
// after a loss. It prints one line per match and lives across scene loads.
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/aim/DragConsoleController.hpp"

namespace game {

class LevelPlayingSceneController;
class PlayingSceneController;
class SaveMeMenuController;
class StickmanArcherCharacter;

class AutoplayArcher : public eng::Cloneable<AutoplayArcher> {
public:
    /// Frames a drag is held before release.
    static constexpr int kDragFrames = 18;
    /// Game seconds between shots.
    static constexpr float kShotGap = 2.5f;
    /// Share of shots aimed well wide of the enemy, so matches are won and lost.
    static constexpr float kMissShare = 0.5f;
    /// Real seconds the end screen stays before going on.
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
    void playEndless(PlayingSceneController& match);
    void playLevel(LevelPlayingSceneController& match);
    /// A new match began: forget the last one's state.
    void begin(eng::Component& match);
    /// Notes the match's kill count (a kill ends a run of blocked shots).
    void seeKills(int kills);
    /// An end screen is up: reports once, then goes on `kRestartDelay` real seconds later.
    void ended(const std::function<std::string()>& line, const std::function<void()>& goOn);
    /// Answers an open revive offer; false when none is waiting.
    bool answerOffer(SaveMeMenuController* offer);
    /// Drags and shoots for the player while it lives.
    void shoot(StickmanArcherCharacter* player, eng::GameObject* clone, bool playing);
    /// The drag area of that player, or null.
    DragConsoleController* dragArea(eng::GameObject* player);
    void aim(DragConsoleController& drag);

    eng::Ref<DragConsoleController> drag_;
    eng::Ref<eng::GameObject> dragOwner_;
    eng::Vec2 pull_;
    int dragFrame_ = -1;
    float sinceShot_ = 0;
    int shotsSinceKill_ = 0;
    int killsSeen_ = 0;
    double matchStart_ = -1;
    double overAt_ = -1;
    eng::Ref<eng::Component> match_;
};

}  // namespace game
