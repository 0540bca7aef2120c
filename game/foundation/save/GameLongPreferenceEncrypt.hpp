#pragma once
// A 64-bit integer under one key, stored as its decimal text enciphered by the strong cipher.
#include <cstdint>
#include <string>

namespace game {

class GameLongPreferenceEncrypt {
public:
    GameLongPreferenceEncrypt(std::string key, std::int64_t defaultValue)
        : key(std::move(key)), defaultValue(std::to_string(defaultValue)) {}

    /// The stored text deciphered and parsed, whatever its length (so every value comes back); 0 when
    /// it does not decipher or parse; the default when the key is missing.
    std::int64_t getValue() const;
    /// Stores the enciphered decimal text and saves; false when the store refused it.
    bool setValue(std::int64_t value) const;

    /// The store key.
    std::string key;
    /// What a missing key reads as, as plain decimal text.
    std::string defaultValue;
};

}  // namespace game
