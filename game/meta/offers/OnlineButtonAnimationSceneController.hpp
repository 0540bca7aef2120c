#pragma once
// The online button's stage: figures run across it one after another, from alternating sides, first
// each start figure from the left and then from the right, then figures drawn at random, forever.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "game/meta/offers/OnlineButtonAnimationController.hpp"

namespace game {

class OnlineButtonAnimationSceneController : public eng::Cloneable<OnlineButtonAnimationSceneController> {
public:
    /// Figures played first, in order, each twice.
    std::vector<eng::Ref<OnlineButtonAnimationController>> StartAnimation;
    /// Figures drawn at random once the start figures have run.
    std::vector<eng::Ref<OnlineButtonAnimationController>> RandomAnimation;
    /// Runs started so far.
    int count = 0;

    /// Starts the stage (in game time).
    void start() override;

private:
    eng::Routine stage();
    /// The figure of the next run; null when there is none to send.
    OnlineButtonAnimationController* nextFigure() const;
};

}  // namespace game
