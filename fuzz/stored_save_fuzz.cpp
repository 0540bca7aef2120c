// Stored save values, read the way the game reads them: a damaged or hostile balance, enciphered
// counter, purchase moment or replacement catalogue reads as a value in range (never a crash or an
// out-of-range conversion), and what the game writes afterwards reads back as written.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/foundation/save/GameLongPreference.hpp"
#include "game/foundation/save/GameLongPreferenceEncrypt.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"

using game::GamePref;
using game::ShopArmorList;

namespace {

bool sameCatalogue(const std::vector<ShopArmorList::Armor>& a, const std::vector<ShopArmorList::Armor>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.index == y.index && x.ID == y.ID && x.name == y.name &&
               x.resourcesImage == y.resourcesImage && x.animationImage == y.animationImage &&
               x.SkillDescription == y.SkillDescription && x.boostHealth == y.boostHealth &&
               x.expiryTime == y.expiryTime && x.price == y.price && x.DiamondPrice == y.DiamondPrice &&
               x.video == y.video;
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::log::setQuiet(true);
    eng::App::setLanguageOverride("en");
    eng::setStore(eng::PreferenceStore::inMemory());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::PreferenceStore& store = eng::store();
    store.deleteAll();
    FuzzedDataProvider input(data, size);
    const std::string stored = input.ConsumeRandomLengthString(1024);
    const std::string catalogue = input.ConsumeRemainingBytesAsString();

    // Balances: never negative, and the next add starts from what was read.
    store.setString(GamePref::coinKey, stored);
    const std::int64_t coins = GamePref::getCoin();
    FUZZ_CHECK(coins >= 0);
    GamePref::addCoin(1);
    FUZZ_CHECK(GamePref::getCoin() ==
               (coins == std::numeric_limits<std::int64_t>::max() ? coins : coins + 1));

    store.setString(GamePref::diamondKey, stored);
    const int diamonds = GamePref::getDiamond();
    FUZZ_CHECK(diamonds >= 0);
    GamePref::addDiamond(-1);
    FUZZ_CHECK(GamePref::getDiamond() == (diamonds == 0 ? 0 : diamonds - 1));

    // 64-bit counters, plain and strong-enciphered (of any length).
    const game::GameLongPreference plain("plain", 7);
    store.setString(plain.key, stored);
    const std::int64_t plainRead = plain.getValue();
    plain.setValue(plainRead);
    FUZZ_CHECK(plain.getValue() == plainRead);
    const game::GameLongPreferenceEncrypt counter("counter", 7);
    store.setString(counter.key, stored);
    const std::int64_t read = counter.getValue();
    counter.setValue(read);
    FUZZ_CHECK(counter.getValue() == read);

    // A character's purchase moment.
    const ShopArmorList::ArmorPref pref("fuzzpref");
    store.setString(pref.key(), stored);
    const float used = pref.getUsedTime();
    FUZZ_CHECK(std::isfinite(used) && used >= 0);
    FUZZ_CHECK(std::isfinite(pref.getBuyTime()));

    // The replacement catalogue: whatever is stored, a catalogue of more than ten characters comes
    // out, its rows numbered by position, and storing it reads back the same.
    store.setString(ShopArmorList::armorsInformationKey, catalogue);
    const auto armors = ShopArmorList::getArmorsInformation();
    FUZZ_CHECK(armors.size() > 10);
    for (std::size_t i = 0; i < armors.size(); ++i) FUZZ_CHECK(armors[i].index == static_cast<int>(i));
    ShopArmorList::updateArmorsInformation(armors);
    FUZZ_CHECK(sameCatalogue(ShopArmorList::getArmorsInformation(), armors));
    return 0;
}
