#pragma once
// The daily reward's progress: how many of the seven rewards were taken, and a mark under each local
// date on which one was collected.
#include <string_view>

namespace game {

class DailyRewardPref {
public:
    /// Preference key (integer) of the rewards taken so far: the index of the next one.
    static constexpr std::string_view todayRewardDayIDKey = "todayRewardDayID";

    /// Whether today's reward was collected: today's local date ("dd/MM/yyyy") holds a mark.
    static bool isTodayRewarded();
    /// The rewards taken so far, less one on a day whose reward was collected: during that day it
    /// names the index collected.
    static int getDayID();
    /// Stores the rewards taken and saves; false when the store refused.
    static bool setDayID(int ID);
    /// Counts today's reward as taken and marks the day, in one commit; nothing when the day is
    /// marked already. False when the store refused (and nothing changed).
    static bool setTodayRewarded();
};

}  // namespace game
