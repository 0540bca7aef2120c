#pragma once
// A marker with no behaviour that the character offer's screens may carry.
#include "engine/core/Component.hpp"

namespace game {

class BuyArmorNotificationShow : public eng::Cloneable<BuyArmorNotificationShow> {};

}  // namespace game
