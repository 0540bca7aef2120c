#pragma once
// The one stored power-shot switch: whether the match shows the power-shot button.
#include <string_view>

namespace game {

class PowerButtonPref {
public:
    /// Preference key (integer, 1 for on).
    static constexpr std::string_view PowerButtonKey = "PowerButton";

    /// Whether the switch is on: only a stored 1 counts; off on a fresh install.
    static bool IsPower();
    /// Stores 1 or 0 and saves.
    static void SetPower(bool Power);
};

}  // namespace game
