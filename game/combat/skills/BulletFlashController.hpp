#pragma once
// The shot effect under the name some weapon templates give it; like its twin, a shot whose
// destination or impact is gone ends with them.
#include "game/combat/skills/AnimateShotController.hpp"

namespace game {

class BulletFlashController : public eng::Cloneable<BulletFlashController, AnimateShotController> {};

}  // namespace game
