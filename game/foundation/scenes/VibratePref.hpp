#pragma once
// The stored vibration switch ("Vibrate", on when exactly 1).
#include <string_view>

namespace game {

class VibratePref {
public:
    static constexpr std::string_view vibrateKey = "Vibrate";
    /// Whether vibration is on (default on).
    static bool IsVibrate();
    /// Stores the switch.
    static void SetVibrate(bool on);
};

}  // namespace game
