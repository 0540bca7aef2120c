#include "game/foundation/save/GameLongPreferenceEncrypt.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/language/Parse.hpp"
#include "game/foundation/save/EncryptString.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

std::int64_t GameLongPreferenceEncrypt::getValue() const {
    if (!eng::store().hasKey(key)) return Parse::parseLong(defaultValue);
    // Not Decrypt: its one-block rule would hand back values of 8 digits or more still enciphered.
    auto plain = EncryptString::tryDecryptStrong(eng::store().getString(key));
    return plain ? Parse::parseLong(*plain) : 0;
}

bool GameLongPreferenceEncrypt::setValue(std::int64_t value) const {
    return StoreWrite::setString(key, EncryptString::Encrypt(std::to_string(value)));
}

}  // namespace game
