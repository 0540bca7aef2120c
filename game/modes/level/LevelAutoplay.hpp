#pragma once
// The built-in player of the level mode: it shoots for the player, takes the revive when the coins
// allow, prints one line per level played, and goes on as a player would: the next level after a
// win, the same one again after a loss, and a restart from the pause menu when a long while passes
// without a kill (a rival sheltered where no shot of its reaches). It lives across scene loads.
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/modes/endless/AutoplayShooter.hpp"

namespace game {

class LevelPlayingSceneController;

class LevelAutoplay : public eng::Cloneable<LevelAutoplay> {
public:
    /// Where each level's line goes (standard output unless a test replaces it).
    std::function<void(const std::string&)> report;
    /// Levels played to their end (or restarted) so far.
    int levels = 0;
    /// Game seconds without a kill after which it restarts the level.
    static constexpr double kRestartAfter = 120;

    LevelAutoplay();

    void update() override;

private:
    void levelOver(const LevelPlayingSceneController& match, bool won);
    /// The pause menu's restart, with the level's line.
    void restart(const LevelPlayingSceneController& match);

    AutoplayShooter shooter_;
    eng::Ref<LevelPlayingSceneController> match_;
    int killsSeen_ = 0;
    double levelStart_ = -1;
    double lastKill_ = -1;
    double overAt_ = -1;
    // The rivals' layer, looked up once a level.
    int rivalLayer_ = -1;
};

}  // namespace game
