#pragma once
// The wall barrier that rises out of the ground and sinks back when sent off.
#include "game/combat/arena/BarrierController.hpp"

namespace game {

class BarrierVerticalController : public eng::Cloneable<BarrierVerticalController, BarrierController> {};

}  // namespace game
