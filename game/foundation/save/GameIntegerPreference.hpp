#pragma once
// A 32-bit integer under one key.
#include <string>

namespace game {

class GameIntegerPreference {
public:
    GameIntegerPreference(std::string key, int defaultValue) : key(std::move(key)), defaultValue(defaultValue) {}

    /// The stored integer, or the default.
    int getValue() const;
    /// Stores the integer and saves; false when the store refused it.
    bool setValue(int value) const;

    /// The store key.
    std::string key;
    /// What a missing key reads as.
    int defaultValue;
};

}  // namespace game
