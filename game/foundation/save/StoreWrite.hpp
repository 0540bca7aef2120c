#pragma once
// Every write of the game's save data: the value, then a save of the whole store at once (there are no
// save points). A refused write is logged by the store, leaves the old value and answers false.
#include <string_view>

namespace game {

class StoreWrite {
public:
    static bool setInt(std::string_view key, int value);
    static bool setFloat(std::string_view key, float value);
    static bool setString(std::string_view key, std::string_view value);
};

}  // namespace game
