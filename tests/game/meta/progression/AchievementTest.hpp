#pragma once
// Fixture for the achievements: the headless engine on a fresh store, the local clock standing at
// noon of 15 January 2023 (UTC), and a catalogue that loads its records anew in every case.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/Content.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/meta/progression/ArchievementList.hpp"
#include "support/UiTest.hpp"

namespace achievement_test {

class AchievementTest : public testing_support::UiTest {
protected:
    /// 15 January 2023, noon UTC.
    static constexpr std::int64_t kNow = 1'673'784'000'000;

    void SetUp() override {
        UiTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        eng::LocalClock::setOverride(kNow);
        eng::TextFormat::setGroupSeparator(",");
        game::ArchievementList::reset();
        content::registerAll();
    }
    void TearDown() override {
        game::ArchievementList::reset();
        eng::LocalClock::setOverride(std::nullopt);
        eng::TextFormat::setGroupSeparator(std::nullopt);
        UiTest::TearDown();
        eng::setStore(nullptr);
    }

    static game::ArchievementList& list() { return game::ArchievementList::instance(); }
    /// The catalogue entry of that record name.
    static int entry(std::string_view name) {
        const auto& entries = list().archievements;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].scriptName == name) return static_cast<int>(i);
        ADD_FAILURE() << "no achievement " << name;
        return 0;
    }
    /// The achievement of that record name (loaded, so restarted for the day).
    static game::ArchievementInterface& achievement(std::string_view name) {
        return *list().archievements[static_cast<std::size_t>(entry(name))].script();
    }
    /// Loads every record, so that their daily restarts are behind.
    static void loadAll() {
        for (const auto& info : list().archievements) (void)info.script();
    }
    /// Sets the counter of an achievement.
    static void setCounter(std::string_view name, int value) { achievement(name).pref().setValue(value); }
    /// Marks an achievement as claimed today.
    static void claimedToday(std::string_view name) {
        achievement(name).pickedRewardTime().setValue(eng::LocalClock::today());
    }
};

}  // namespace achievement_test
