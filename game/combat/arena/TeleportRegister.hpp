#pragma once
// Marks an object that scene data lets the teleports carry.
#include "engine/core/Component.hpp"

namespace game {

class TeleportRegister : public eng::Cloneable<TeleportRegister> {};

}  // namespace game
