#include "game/meta/offers/OnlineButtonAnimationSceneController.hpp"

#include <cstddef>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

namespace game {

void OnlineButtonAnimationSceneController::start() {
    startRoutine(stage());
}

OnlineButtonAnimationController* OnlineButtonAnimationSceneController::nextFigure() const {
    const auto k = static_cast<std::size_t>(count / 2);
    if (k < StartAnimation.size()) return StartAnimation[k].get();
    if (RandomAnimation.empty()) return nullptr;
    return RandomAnimation[static_cast<std::size_t>(
                               eng::Random::range(0, static_cast<int>(RandomAnimation.size())))]
        .get();
}

eng::Routine OnlineButtonAnimationSceneController::stage() {
    for (;;) {
        OnlineButtonAnimationController* figure = nextFigure();
        // With no figure to draw from, the stage ends rather than pick from nothing.
        if (!figure) {
            eng::log::error(describe() + ": no figure left to run, the stage stops");
            co_return;
        }
        const bool left = count % 2 == 0;
        ++count;
        // A run of no length waits for the next frame, so the stage never spins within one.
        co_await eng::wait::seconds(figure->Play(left));
    }
}

}  // namespace game
