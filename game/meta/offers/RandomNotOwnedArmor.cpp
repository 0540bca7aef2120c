/*
 * Draws a random unowned character in two parts: draw gathers candidates and random keys, and pick
 * chooses from them without any randomness, so the same keys give the same result.
 */
#include "game/meta/offers/RandomNotOwnedArmor.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.hpp"

namespace game {

std::vector<const ShopArmorList::Armor*> RandomNotOwnedArmor::candidates() {
    std::vector<const ShopArmorList::Armor*> out;
    // The pointers refer to entries of the catalogue itself, so they hold only as long as its list
    // is not rebuilt.
    for (const ShopArmorList::Armor& armor : ShopArmorList::armors())
        if (!armor.isHasBought()) out.push_back(&armor);
    return out;
}

const ShopArmorList::Armor* RandomNotOwnedArmor::pick(std::span<const ShopArmorList::Armor* const> candidates,
                                                      std::span<const int> keys) {
    const std::size_t n = std::min(candidates.size(), keys.size());
    if (n == 0) return nullptr;
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indexes, not candidates: keys 5, 9, 9 leave the order 0, 1, 2, so the third candidate
    // is taken.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return candidates[order.back()];
}

const ShopArmorList::Armor* RandomNotOwnedArmor::draw() {
    const std::vector<const ShopArmorList::Armor*> all = candidates();
    std::vector<int> keys;
    for (std::size_t i = 0; i < all.size(); ++i) keys.push_back(eng::Random::range(0, keyRange));
    return pick(all, keys);
}

}  // namespace game
