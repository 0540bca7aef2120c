#pragma once
// The built-in player of the level mode: it shoots for the player, takes the revive when the coins
// allow, prints one line per level played, and goes on as a player would: the next level after a
// win, the same one again after a loss. It lives across scene loads.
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
    /// Levels played to their end so far.
    int levels = 0;

    LevelAutoplay();

    void update() override;

private:
    void levelOver(const LevelPlayingSceneController& match, bool won);

    AutoplayShooter shooter_;
    eng::Ref<LevelPlayingSceneController> match_;
    int killsSeen_ = 0;
    double levelStart_ = -1;
    double overAt_ = -1;
};

}  // namespace game
