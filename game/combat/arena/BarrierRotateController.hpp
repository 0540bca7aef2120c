#pragma once
// The turning plank barrier.
#include "game/combat/arena/BarrierController.hpp"

namespace game {

class BarrierRotateController : public eng::Cloneable<BarrierRotateController, BarrierController> {};

}  // namespace game
