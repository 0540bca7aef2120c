#pragma once
// A marker component of the achievements, without behaviour.
#include "engine/core/Component.hpp"

namespace game {

class ArchievementPref : public eng::Cloneable<ArchievementPref> {};

}  // namespace game
