#pragma once
// Marks a super arrow pick-up; it carries no behaviour of its own.
#include "engine/core/Component.hpp"

namespace game {

class SuperArrowItem : public eng::Cloneable<SuperArrowItem> {};

}  // namespace game
