#pragma once
// A text under one key.
#include <string>
#include <string_view>

namespace game {

class GameStringPreference {
public:
    GameStringPreference(std::string key, std::string defaultValue)
        : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    /// The stored text, or the default.
    std::string getValue() const;
    /// Stores the text and saves; false when the store refused it.
    bool setValue(std::string_view value) const;

    /// The store key.
    std::string key;
    /// What a missing key reads as.
    std::string defaultValue;
};

}  // namespace game
