#pragma once
// A 64-bit integer under one key, stored as its decimal text.
#include <cstdint>
#include <string>

namespace game {

class GameLongPreference {
public:
    GameLongPreference(std::string key, std::int64_t defaultValue)
        : key(std::move(key)), defaultValue(std::to_string(defaultValue)) {}

    /// The stored text (or the default text) parsed; 0 when it does not parse.
    std::int64_t getValue() const;
    /// Stores the decimal text and saves; false when the store refused it.
    bool setValue(std::int64_t value) const;

    /// The store key.
    std::string key;
    /// What a missing key reads as, as decimal text.
    std::string defaultValue;
};

}  // namespace game
