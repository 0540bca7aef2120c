#pragma once
// The character the offers push: one the player does not own, drawn at random. Each candidate draws
// a key, the candidates are stably sorted by key and the last is taken, so the highest key wins and
// the later one in catalogue order on a tie.
#include <span>
#include <vector>

#include "game/meta/catalogue/ShopArmorList.hpp"

namespace game {

class RandomNotOwnedArmor {
public:
    /// Keys are drawn from 0 to keyRange - 1.
    static constexpr int keyRange = 1000;

    /// The characters not owned now, in catalogue order.
    static std::vector<const ShopArmorList::Armor*> candidates();
    /// The candidate the keys choose (one key per candidate, in the candidates' order); null for
    /// no candidates.
    static const ShopArmorList::Armor* pick(std::span<const ShopArmorList::Armor* const> candidates,
                                            std::span<const int> keys);
    /// A character not owned, by keys drawn now; null when every character is owned.
    static const ShopArmorList::Armor* draw();
};

}  // namespace game
