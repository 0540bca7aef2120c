#pragma once
// The game's one analytics event: an item view whose campaign text names what happened.
#include <string_view>

namespace game {

class AnFunction {
public:
    /// Logs the event with `content` ("Start Level 3", "Success Ads Coin") as its campaign.
    static void PushEvent(std::string_view content);
};

}  // namespace game
