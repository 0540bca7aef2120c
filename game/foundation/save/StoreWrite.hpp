#pragma once
// Every write of the game's save data: the value, then a save of the whole store at once (there are no
// save points). A refused write is logged by the store and leaves the old value.
#include <string_view>

namespace game {

class StoreWrite {
public:
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
};

}  // namespace game
