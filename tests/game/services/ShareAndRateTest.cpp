// Sharing and rating: what each link opens (recorded headless), the screenshot share, and the
// rate-me prompt over its asks, its reward and its refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/services/LocalShare.hpp"
#include "engine/services/Services.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/util/BlankBehaviour.hpp"
#include "game/services/facade/GlobalFunction.hpp"
#include "game/services/share/RateMeController.hpp"
#include "game/services/share/ShareFunction.hpp"
#include "support/RefusingStore.hpp"
#include "support/TempDir.hpp"
#include "support/UiTest.hpp"

namespace {

using game::RateMeController;
using game::ShareFunction;

// Gives each test an empty in-memory store, so ask counts, coins and the rated flag start from
// nothing and leave no file behind.
class ShareAndRateTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
        eng::setStore(eng::PreferenceStore::inMemory());
        canvas("PopupCanvas", 100);
    }
    void TearDown() override {
        UiTest::TearDown();
        // The store is global to the process, so it is dropped once the scene that used it is
        // gone.
        eng::setStore(nullptr);
    }
    static const eng::services::CallRecord& shared() {
        return dynamic_cast<eng::services::LocalShare&>(eng::services::share()).calls();
    }
    /// Asks for the prompt and lets a shown one open.
    bool ask() {
        // The answer comes back at once, but the prompt needs frames to open. Tests that look for
        // it with findFirst rely on these two.
        const bool shown = RateMeController::showRateMe();
        step(2);
        return shown;
    }
};

TEST_F(ShareAndRateTest, ShareAndRateOpenTheGamesLinkMoreGamesTheMakersPage) {
    ShareFunction::ShareLink();
    game::GlobalFunction::onePlayerShareScore();
    game::GlobalFunction::rateButton();
    game::GlobalFunction::moreGameButton();
    const auto shares = shared().of("share");
    // Stops the test here if a share is missing, because the lines below index both entries.
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0], shares[1]) << "the score share shares what the link share does";
    EXPECT_EQ(shares[0]["text"], ShareFunction::GameLink());
    EXPECT_EQ(shares[0]["subject"], "Tovalunde");
    EXPECT_EQ(shares[0]["chooserTitle"], "Share Tovalunde");
    const auto opened = shared().of("openUrl");
    ASSERT_EQ(opened.size(), 2u);
    // Entries are in the order of the calls: the rate button first, then the button for more
    // games.
    EXPECT_EQ(opened[0]["url"], ShareFunction::GameLink());
    EXPECT_EQ(opened[1]["url"], ShareFunction::StoreLink());
}

TEST_F(ShareAndRateTest, TheScreenshotShareWaitsForTheCaptureThenSharesIt) {
    testing_support::TempDir dir;
    // Sends the screenshot into the temporary folder. The setting is global, so it is cleared at
    // the end, before the folder goes.
    eng::App::setDataDir(dir.path().string());
    ShareFunction::UpdateShareImage();
    EXPECT_TRUE(std::filesystem::exists(ShareFunction::screenShotPath()));
    bool finished = false;
    make("Sharer").add<game::BlankBehaviour>().startRoutine(
        ShareFunction::delayedShare([&] { finished = true; }));
    // Two frames are enough because the capture is already on disk, as checked above.
    step(2);
    EXPECT_TRUE(finished);
    const auto files = shared().of("shareFile");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["text"], "Play Tovalunde with me\n" + std::string(ShareFunction::GameLink()));
    EXPECT_EQ(files[0]["mimeType"], "image/png");
    EXPECT_EQ(std::filesystem::path(files[0]["file"].get<std::string>()),
              std::filesystem::absolute(ShareFunction::screenShotPath()));

    // A capture that never lands gives up after ten seconds of real time, sharing nothing.
    std::filesystem::remove(ShareFunction::screenShotPath());
    finished = false;
    make("Sharer").add<game::BlankBehaviour>().startRoutine(
        ShareFunction::delayedShare([&] { finished = true; }));
    // 660 frames are 11 s at 60 frames a second, one second past the limit. The callback stays
    // silent on giving up, so hearing it means that the image was shared.
    step(11 * 60);
    EXPECT_FALSE(finished);
    EXPECT_EQ(shared().of("shareFile").size(), 1u);
    eng::App::setDataDir({});
}

TEST_F(ShareAndRateTest, PromptShowsOnTheFifthAskAndNeverOnceRated) {
    // Asks one to four only raise the count. The fifth shows the prompt and sets the count back to
    // 0, so the sixth is the first of a new round and leaves it at 1.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(ask()) << "ask " << i;
    EXPECT_EQ(RateMeController::getRateMeCount(), 4);
    EXPECT_TRUE(ask()) << "ask 5";
    EXPECT_EQ(RateMeController::getRateMeCount(), 0);
    auto* prompt = eng::findFirst<RateMeController>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->Description->text(), "Enjoying the game?\nRate it and get 500 coins!");
    EXPECT_FALSE(ask()) << "ask 6";
    EXPECT_EQ(RateMeController::getRateMeCount(), 1);

    prompt->rate();
    // A second tap before any frame has run, while the prompt still exists. It must add no coins
    // and open no second link: 500 and not 1000.
    prompt->rate();
    EXPECT_EQ(game::GamePref::getCoin(), 500) << "rating pays once";
    EXPECT_TRUE(RateMeController::isRated());
    EXPECT_EQ(shared().of("openUrl").size(), 1u);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(ask());
    EXPECT_EQ(RateMeController::getRateMeCount(), 1) << "a rated player is not counted";
}

TEST_F(ShareAndRateTest, NeverStopsThePromptWithoutPaying) {
    for (int i = 0; i < 5; ++i) ask();
    auto* prompt = eng::findFirst<RateMeController>();
    ASSERT_NE(prompt, nullptr);
    prompt->never();
    // Refusing for good sets the same flag as rating, so isRated() means that the player is not to
    // be asked again, not that a rating was given.
    EXPECT_TRUE(RateMeController::isRated());
    EXPECT_EQ(game::GamePref::getCoin(), 0);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(ask());
}

TEST_F(ShareAndRateTest, ARefusedRewardChangesNothing) {
    testing_support::RefusingStore file;
    eng::setStore(file.take());
    for (int i = 0; i < 5; ++i) ask();
    auto* prompt = eng::findFirst<RateMeController>();
    ASSERT_NE(prompt, nullptr);
    // Refused only after the five asks, so counting them works normally and the reward is the one
    // write that fails.
    file.refuse("coin");
    eng::log::setQuiet(true);
    prompt->rate();
    // The flag and the link depend on the coins being saved. If the flag were set anyway, the
    // player would never be asked again and the reward would be lost.
    EXPECT_FALSE(RateMeController::isRated());
    EXPECT_EQ(game::GamePref::getCoin(), 0);
    EXPECT_TRUE(shared().of("openUrl").empty());
}

}  // namespace
