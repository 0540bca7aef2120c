#pragma once
// The shop window "ShopCoins": the balances, four tabs and their pages.

namespace content {

/// Registers the "ShopCoins" template and the shop's icons.
void registerShopWindow();

}  // namespace content
