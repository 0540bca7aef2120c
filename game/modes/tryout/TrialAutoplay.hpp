#pragma once
// The built-in player of soak runs in the try-out: it shoots through the player's drag area until the
// one life is gone, prints one line for the try-out and starts it again. It lives across scene loads.
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/modes/endless/AutoplayShooter.hpp"

namespace game {

class TrialSceneController;

class TrialAutoplay : public eng::Cloneable<TrialAutoplay> {
public:
    /// Where each try-out's line goes (standard output unless a test replaces it).
    std::function<void(const std::string&)> report;
    /// Try-outs finished so far.
    int matches = 0;

    TrialAutoplay();

    void update() override;

private:
    void matchOver(const TrialSceneController& trial);

    AutoplayShooter shooter_;
    int killsSeen_ = 0;
    double matchStart_ = -1;
    double overAt_ = -1;
    eng::Ref<TrialSceneController> trial_;
};

}  // namespace game
