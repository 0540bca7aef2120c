#pragma once
// Marks the banner a level match shows a moment after its boss falls; the match activates it.
#include "engine/core/Component.hpp"

namespace game {

class GameWinCongratulationController : public eng::Cloneable<GameWinCongratulationController> {};

}  // namespace game
