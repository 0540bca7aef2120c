#include "game/services/facade/GlobalFunction.hpp"

#include "game/services/share/ShareFunction.hpp"

namespace game {

MainThreadQueue& GlobalFunction::ExecuteOnMainThread() {
    static MainThreadQueue queue;
    return queue;
}

void GlobalFunction::rateButton() { ShareFunction::Rate(); }
void GlobalFunction::moreGameButton() { ShareFunction::MoreGame(); }

}  // namespace game
