#include "game/foundation/save/StoreWrite.hpp"

#include "engine/store/PreferenceStore.hpp"

namespace game {
namespace {

// The write is durable once it landed; the save only folds the log and may fail on its own.
bool saved(bool written) {
    if (written) eng::store().save();
    return written;
}

}  // namespace

bool StoreWrite::setInt(std::string_view key, int value) {
    return saved(eng::store().setInt(key, value));
}

bool StoreWrite::setFloat(std::string_view key, float value) {
    return saved(eng::store().setFloat(key, value));
}

bool StoreWrite::setString(std::string_view key, std::string_view value) {
    return saved(eng::store().setString(key, value));
}

}  // namespace game
