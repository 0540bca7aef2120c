#pragma once
// Whether today's first-play bonus has been given: the local date it was last given, stored as text.
#include <string_view>

namespace game {

class FirstPlayPref {
public:
    /// Preference key (text) of the local date the bonus was last given.
    static constexpr std::string_view FirstPlayKey = "Firstplay";

    /// Whether the bonus was given on today's local date.
    static bool isTodayRewarded();
    /// Marks today as given and saves; false when the store refused.
    static bool setTodayRewarded();
};

}  // namespace game
