#pragma once
// The built-in player of soak runs: it aims at the nearest living enemy and shoots through the
// player's drag area, takes the revive when the coins allow, restarts after each game over, and
// prints one line per match. It lives across scene loads.
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/modes/endless/AutoplayShooter.hpp"

namespace game {

class PlayingSceneController;

class AutoplayArcher : public eng::Cloneable<AutoplayArcher> {
public:
    /// Where each match's line goes (standard output unless a test replaces it).
    std::function<void(const std::string&)> report;
    /// Matches finished so far.
    int matches = 0;

    AutoplayArcher();

    void update() override;

private:
    void matchOver();

    AutoplayShooter shooter_;
    int killsSeen_ = 0;
    double matchStart_ = -1;
    double overAt_ = -1;
    // When the item lesson's card was first seen open (real seconds), -1 while it is not.
    double cardSeenAt_ = -1;
    eng::Ref<PlayingSceneController> match_;
    // The rivals' layer, looked up once a match.
    int rivalLayer_ = -1;
};

/// Prints a line and flushes it, so that a soak run's log keeps up with the game.
void printLine(const std::string& line);

}  // namespace game
