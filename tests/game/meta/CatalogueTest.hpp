#pragma once
// Fixture for the possession catalogues: a fresh in-memory store, the try-out slots cleared and the
// clock stood still on a moment the test can move.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/LocalClock.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"

namespace testing_support {

class CatalogueTest : public ::testing::Test {
protected:
    /// 15 January 2023, noon UTC: a year on, daylight saving is where it was, so local moments a
    /// year apart differ by exactly a year.
    static constexpr std::int64_t kNow = 1'673'784'000'000;
    static constexpr std::int64_t kDayMs = 86'400'000;
    static constexpr std::int64_t kYearMs = 365 * kDayMs;

    void SetUp() override {
        eng::log::setQuiet(true);
        eng::setStore(eng::PreferenceStore::inMemory());
        setClock(kNow);
        game::ShopArmorList::setWeaponTrial(-1);
        game::WeaponPref::TrialWeapon = -1;
    }
    void TearDown() override {
        eng::setStore(nullptr);
        eng::LocalClock::setOverride(std::nullopt);
    }

    /// Stands the clock on a Unix moment in milliseconds.
    static void setClock(std::int64_t unixMs) { eng::LocalClock::setOverride(unixMs); }
    /// Makes a character bought `msAgo` milliseconds before kNow, leaving the clock on kNow.
    static void boughtAgo(int index, std::int64_t msAgo) {
        setClock(kNow - msAgo);
        game::ShopArmorList::armors()[index].pref().buy();
        setClock(kNow);
    }
    static eng::PreferenceStore& store() { return eng::store(); }
};

}  // namespace testing_support
