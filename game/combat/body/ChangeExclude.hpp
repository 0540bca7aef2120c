#pragma once
// Marks a graphic that the revive offer leaves out when it switches its touches on and off.
#include "engine/core/Component.hpp"

namespace game {

class ChangeExclude : public eng::Cloneable<ChangeExclude> {};

}  // namespace game
