#pragma once
// A flag under one key, stored as the integer 1 or 0.
#include <string>

namespace game {

class GameBooleanPreference {
public:
    GameBooleanPreference(std::string key, bool defaultValue) : key(std::move(key)), defaultValue(defaultValue) {}

    /// True only when the stored integer is exactly 1 (a missing key reads the default).
    bool getValue() const;
    /// Stores 1 or 0 and saves; false when the store refused it.
    bool setValue(bool value) const;

    /// The store key.
    std::string key;
    /// What a missing key reads as.
    bool defaultValue;
};

}  // namespace game
