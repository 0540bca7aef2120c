#pragma once
// Marks the item lesson's view, so that the scene and its tools can find it.
#include "engine/core/Component.hpp"

namespace game {

class SuperDamageGuideViewController : public eng::Cloneable<SuperDamageGuideViewController> {};

}  // namespace game
