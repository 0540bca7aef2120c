#pragma once
// Marks the bomb lesson's view, so that the scene and its tools can find it.
#include "engine/core/Component.hpp"

namespace game {

class BoomGuideViewController : public eng::Cloneable<BoomGuideViewController> {};

}  // namespace game
