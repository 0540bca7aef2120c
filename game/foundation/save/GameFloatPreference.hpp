#pragma once
// A 32-bit float under one key.
#include <string>

namespace game {

class GameFloatPreference {
public:
    GameFloatPreference(std::string key, float defaultValue) : key(std::move(key)), defaultValue(defaultValue) {}

    /// The stored float, or the default.
    float getValue() const;
    /// Stores the float and saves; false when the store refused it.
    bool setValue(float value) const;

    /// The store key.
    std::string key;
    /// What a missing key reads as.
    float defaultValue;
};

}  // namespace game
