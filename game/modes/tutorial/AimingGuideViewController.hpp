#pragma once
// Marks the aiming lesson's view, so that the scene and its tools can find it.
#include "engine/core/Component.hpp"

namespace game {

class AimingGuideViewController : public eng::Cloneable<AimingGuideViewController> {};

}  // namespace game
