// The achievements' data records: any text gives an achievement that can serve or none, never an
// exception; what it gives keeps every field in its range (a goal of at least 1, no negative
// counts or rewards, a chest that exists, a key prefix of its own), reads the same a second time,
// and writes its row text whatever its numbers.
#include "engine/core/Log.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/meta/progression/ArchievementKinds.hpp"
#include "game/meta/progression/ArchievementRecord.hpp"

namespace {

constexpr int kChests = 3;

bool same(const game::ArchievementInterface& a, const game::ArchievementInterface& b) {
    const auto* topA = dynamic_cast<const game::OnlineTopAchievement*>(&a);
    const auto* topB = dynamic_cast<const game::OnlineTopAchievement*>(&b);
    return a.maximumValue == b.maximumValue && a.defaultValue == b.defaultValue &&
           a.bonusCoins == b.bonusCoins && a.bonusCoinPrefKey == b.bonusCoinPrefKey &&
           a.chestID == b.chestID && a.completedOrder == b.completedOrder && a.prefKey == b.prefKey &&
           a.rewardOnceADay == b.rewardOnceADay && (topA == nullptr) == (topB == nullptr) &&
           (!topA || topA->rank == topB->rank);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::log::setQuiet(true);
    const std::string_view text = fuzz::text(data, size);
    for (int type = 0; type <= 16; ++type) {
        const auto a = game::ArchievementRecord::parse(text, "Fuzz", type, kChests);
        if (!a) continue;
        FUZZ_CHECK(a->maximumValue >= 1);
        FUZZ_CHECK(a->defaultValue >= 0);
        FUZZ_CHECK(a->bonusCoins >= 0);
        FUZZ_CHECK(a->chestID >= -1 && a->chestID < kChests);
        FUZZ_CHECK(!a->prefKey.empty());
        if (const auto* top = dynamic_cast<const game::OnlineTopAchievement*>(a.get()))
            FUZZ_CHECK(top->rank >= 0);
        const auto again = game::ArchievementRecord::parse(text, "Fuzz", type, kChests);
        FUZZ_CHECK(again && same(*a, *again));
        (void)a->description();
    }
    return 0;
}
