#include "game/meta/rewards/DailyRewardPref.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/LocalClock.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"

namespace game {

namespace {

GameIntegerPreference taken() {
    return {std::string(DailyRewardPref::todayRewardDayIDKey), 0};
}

}  // namespace

bool DailyRewardPref::isTodayRewarded() {
    return eng::store().hasKey(eng::LocalClock::today());
}

int DailyRewardPref::getDayID() {
    return taken().getValue() - (isTodayRewarded() ? 1 : 0);
}

bool DailyRewardPref::setDayID(int ID) {
    return taken().setValue(ID);
}

bool DailyRewardPref::setTodayRewarded() {
    if (isTodayRewarded()) return true;
    // The count and the day's mark are one commit: a crash between them would count the day twice
    // or let it be collected again.
    eng::PreferenceStore::Transaction day(eng::store());
    if (!day.active()) return false;
    // Read before the mark exists, so this is the count itself; a count stored at the top stays there.
    setDayID(std::min(getDayID(), std::numeric_limits<int>::max() - 1) + 1);
    GameIntegerPreference(eng::LocalClock::today(), 0).setValue(1);
    return day.commit();
}

}  // namespace game
