#pragma once
// The service facade the rest of the game calls: the main-thread queue and the outbound links.
#include "game/foundation/scenes/MainThreadQueue.hpp"

namespace game {

class GlobalFunction {
public:
    /// The process-wide queue of actions carried to the main thread (created empty on first use).
    static MainThreadQueue& ExecuteOnMainThread();
    /// Opens the game's store page for rating.
    static void rateButton();
    /// Opens the maker's page of other games.
    static void moreGameButton();
};

}  // namespace game
