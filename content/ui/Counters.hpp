#pragma once
// The balance counters of every screen: a dark pill with the currency's icon and its number, and,
// where the screen offers them, the shortcuts into the shop.
#include <string>
#include <string_view>

#include "content/ui/UiKit.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/DiamondController.hpp"

namespace content::ui {

/// Whether a counter opens the shop: its pill opens the weapons tab, its "+" the coins tab.
enum class Shortcuts { None, Shop };

/// A coin counter: the pill carries the CoinViewController (it is what shakes).
game::CoinViewController& coinCounter(eng::GameObject& parent, const Place& place, Shortcuts shortcuts);
/// A diamond counter: the pill carries the DiamondController.
game::DiamondController& diamondCounter(eng::GameObject& parent, const Place& place, Shortcuts shortcuts);

}  // namespace content::ui
