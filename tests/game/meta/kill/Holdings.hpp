#pragma once
// What the player owns, read through the game's own readers: the two balances and the characters
// and weapons owned.
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"

namespace kill_test {

struct Holdings {
    std::int64_t coin = 0;    ///< coin balance
    int diamond = 0;          ///< diamond balance
    unsigned characters = 0;  ///< bit i: character i of the catalogue is owned
    unsigned weapons = 0;     ///< bit i: weapon i is owned

    static Holdings read() {
        Holdings h{game::GamePref::getCoin(), game::GamePref::getDiamond()};
        const auto& armors = game::ShopArmorList::armors();
        for (std::size_t i = 0; i < armors.size(); ++i)
            if (armors[i].isHasBought()) h.characters |= 1u << i;
        const auto& weapons = game::WeaponPref::weapons();
        for (std::size_t i = 0; i < weapons.size(); ++i)
            if (weapons[i].isTakeOwn()) h.weapons |= 1u << i;
        return h;
    }

    std::string text() const { return fmt::format("{} {} {} {}", coin, diamond, characters, weapons); }

    static std::optional<Holdings> parse(const std::string& text) {
        Holdings h;
        long long coin = 0;
        if (std::sscanf(text.c_str(), "%lld %d %u %u", &coin, &h.diamond, &h.characters, &h.weapons) != 4)
            return std::nullopt;
        h.coin = coin;
        return h;
    }

    bool operator==(const Holdings&) const = default;
};

}  // namespace kill_test
