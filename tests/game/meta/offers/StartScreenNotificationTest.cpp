// The offer the start screen opens on arrival, on the real start screen: which offer comes on each
// visit under the stored order (good, shuffled, short, unusable), which rows are passed over for
// having nothing to show, the lines the rotation logs, and the 30 seconds of real time it waits
// between runs.
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/foundation/save/GameStringPreference.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/offers/BuyArmorNotificationController.hpp"
#include "game/meta/offers/CharacterFreeTrialController.hpp"
#include "game/meta/offers/OnlineButtonCameraController.hpp"
#include "game/meta/offers/StartScreenNotificationController.hpp"
#include "game/meta/rewards/FreeVideoBenefitController.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::CharacterFreeTrialController;
using game::FreeVideoBenefitController;
using game::OnlineButtonCameraController;
using game::StartSceneController;
using game::StartScreenNotificationController;

constexpr const char* kCharacter = "character offer";
constexpr const char* kVideos = "free videos";
constexpr const char* kTryOut = "free try-out";
constexpr const char* kNothing = "nothing";

class StartScreenNotificationTest : public ShopTest {
protected:
    void TearDown() override {
        CharacterFreeTrialController::TrialCount = 0;
        ShopTest::TearDown();
    }
    /// Arrives on the start screen as a process does the first time, or long after the last offer.
    std::string visitLongAfter() {
        StartSceneController::lastNotificationTime = -60;
        return visit();
    }
    /// Arrives on the start screen and names the offer open on it.
    std::string visit() {
        if (!eng::Scenes::loadNow("StartScene")) return "no start screen";
        step(2);
        return openOffer();
    }
    static std::string openOffer() {
        std::vector<std::string> open;
        if (eng::findFirst<game::BuyArmorNotificationController>()) open.push_back(kCharacter);
        if (eng::findFirst<FreeVideoBenefitController>()) open.push_back(kVideos);
        if (eng::findFirst<CharacterFreeTrialController>()) open.push_back(kTryOut);
        if (open.empty()) return kNothing;
        return open.size() == 1 ? open[0] : "several offers";
    }
    static void storeOrder(const std::string& text) {
        game::GameStringPreference("SSNqueue", "").setValue(text);
    }
    static void ownEveryCharacter() {
        for (const auto& armor : game::ShopArmorList::armors()) armor.pref().buy();
    }
    /// Takes today's three free videos.
    static void useUpTodaysVideos() {
        ASSERT_TRUE(FreeVideoBenefitController::isAvailable());
        game::GameIntegerPreference(std::string(FreeVideoBenefitController::FreeVideoBenefitKey) + "Count", 0)
            .setValue(FreeVideoBenefitController::steps);
        ASSERT_FALSE(FreeVideoBenefitController::isAvailable());
    }
};

TEST_F(StartScreenNotificationTest, EachVisitOpensTheNextOfferInTheStoredOrderByPosition) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        std::vector<std::string> visits;
        bool unusable = false;  // an error line says the stored order was not used
    };
    const std::vector<std::string> byDefault{kCharacter, kVideos, kTryOut, kCharacter, kVideos};
    const Case cases[] = {
        {nullptr, byDefault},
        {R"({"value":[0,1,2,3,4,5]})", byDefault},
        // Positions, not table rows: after the try-out at position 1 come positions 2 and 3.
        {R"({"value":[5,4,3,2,1,0]})", {kTryOut, kVideos, kCharacter, kTryOut, kVideos}},
        {R"({"value":[3,2,4,0]})", {kVideos, kCharacter, kTryOut, kVideos, kCharacter}},
        {R"({"value":[2,4]})", {kCharacter, kTryOut, kCharacter, kTryOut, kCharacter}},
        // A row may stand at two positions, and then may come twice running.
        {R"({"value":[4,0,4]})", {kTryOut, kTryOut, kTryOut, kTryOut, kTryOut}},
        // Orders the rotation cannot step through read as the default one.
        {R"({"value":[]})", byDefault, true},
        {R"({"value":[0,1,2,3,4,6]})", byDefault, true},
        {R"({"value":[-1,2,3]})", byDefault, true},
        {R"({"value":[2,3.5]})", byDefault, true},
        {R"({"value":[2,"3"]})", byDefault, true},
        {R"({"value":3})", byDefault, true},
        {R"([2,3,4])", byDefault, true},
        {R"({"order":[4,3]})", byDefault, true},
        {"not json", byDefault, true},
        {"", byDefault, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        eng::setStore(eng::PreferenceStore::inMemory());
        StartScreenNotificationController::count = -1;
        if (c.stored) storeOrder(c.stored);
        eng::log::Capture log;
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < c.visits.size(); ++i) seen.push_back(visitLongAfter());
        EXPECT_EQ(seen, c.visits);
        EXPECT_EQ(log.hasError("offer order"), c.unusable);
    }
}

TEST_F(StartScreenNotificationTest, RowsWithNothingToShowArePassedOverAndLoggedAsAsked) {
    {
        eng::log::Capture log;
        EXPECT_EQ(visitLongAfter(), kCharacter);
        std::vector<std::string> lines;
        for (const auto& line : log.lines())
            if (line.text.starts_with("Show ")) lines.push_back(line.text);
        // Ten characters not owned: the first is everyone's.
        EXPECT_EQ(lines, (std::vector<std::string>{"Show notification-1_0", "Show notification-1_0",
                                                   "Show notification-1_10"}));
        EXPECT_EQ(StartScreenNotificationController::count, 2);
    }

    // A free try-out taken: the offer and the videos take turns.
    CharacterFreeTrialController::TrialCount = 1;
    EXPECT_EQ(visitLongAfter(), kVideos);
    EXPECT_EQ(visitLongAfter(), kCharacter);
    EXPECT_EQ(visitLongAfter(), kVideos);

    // Every character owned: only the videos are left, and they just came, so nothing comes now or
    // later in this run.
    ownEveryCharacter();
    for (int i = 0; i < 2; ++i) {
        eng::log::Capture log;
        EXPECT_EQ(visitLongAfter(), kNothing);
        EXPECT_TRUE(log.contains("Show nothing", eng::log::Level::Info));
        EXPECT_TRUE(log.contains("Show notification3_0", eng::log::Level::Info));
        EXPECT_FALSE(log.contains("Show notification3_1", eng::log::Level::Info)) << "the videos are not asked";
        EXPECT_EQ(StartScreenNotificationController::count, 3);
    }

    // A new run with today's videos taken: nothing at all to show.
    StartScreenNotificationController::count = -1;
    useUpTodaysVideos();
    eng::log::Capture log;
    EXPECT_EQ(visitLongAfter(), kNothing);
    EXPECT_TRUE(log.contains("Show nothing", eng::log::Level::Info));
    EXPECT_EQ(StartScreenNotificationController::count, -1);
}

TEST_F(StartScreenNotificationTest, ComingBackWithinThirtySecondsOfRealTimeBringsNoNewOffer) {
    StartSceneController::lastNotificationTime = -60;
    EXPECT_EQ(visit(), kCharacter) << "the first arrival of a run always offers";
    // The offer covers the online button's stage until it is closed.
    auto stageShown = [] { return OnlineButtonCameraController::camera->gameObject().activeInHierarchy(); };
    ASSERT_TRUE(OnlineButtonCameraController::camera);
    EXPECT_FALSE(stageShown());
    eng::findFirst<game::BuyArmorNotificationController>()->popup->hide();
    step(60);
    EXPECT_TRUE(stageShown());
    // Back 29 seconds of real time after the offer (one of them spent closing it), from a match whose
    // game time stood still.
    auto awayFor = [&](int seconds) {
        loadScene([](eng::Scene&) {});
        eng::Time::setTimeScale(0);
        step(seconds * 60 - 2);
        eng::Time::setTimeScale(1);
    };
    awayFor(28);
    eng::log::Capture early;
    EXPECT_EQ(visit(), kNothing);
    EXPECT_FALSE(early.contains("Show ", eng::log::Level::Info)) << "the rotation did not run";
    EXPECT_EQ(StartScreenNotificationController::count, 2);
    // The wait counts from the offer, not from the last visit: two more seconds away is enough.
    awayFor(2);
    EXPECT_EQ(visit(), kVideos);
    EXPECT_EQ(visit(), kNothing) << "straight back";
}

}  // namespace
}  // namespace shop_test
