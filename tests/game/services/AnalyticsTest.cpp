// Analytics, attribution and social start-up through the real splash and start screen: the
// player's id made once, every start-up once per process however many scenes carry it, the social
// start event ten frames after the service is ready and again on every resume, and the game's
// events in the data folder's JSON-lines file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "engine/Platform.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/services/LocalAnalytics.hpp"
#include "engine/services/LocalAttribution.hpp"
#include "engine/services/LocalSocial.hpp"
#include "engine/services/Services.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/services/analytics/AnalysticController.hpp"
#include "game/services/analytics/AttributionController.hpp"
#include "game/services/analytics/SocialInitialize.hpp"
#include "game/services/facade/GlobalFunction.hpp"
#include "game/services/facade/ServiceSettings.hpp"
#include "support/ServiceStatics.hpp"
#include "support/TempDir.hpp"

namespace {

using game::AnalysticController;

// Runs the whole game on a temporary data folder. Calling start() again inside a test plays the
// part of the next launch: new platform, cleared statics, same saved files.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log::setQuiet(true);
        testing_support::resetServiceStatics();
        content::registerAll();
        start();
    }
    void TearDown() override { platform.reset(); }
    /// A fresh headless game keeping its data in the test's folder.
    void start() {
        // The old game has to end first. Assigning the new platform straight away would start it
        // while the old one was still alive on the same folder.
        platform.reset();
        testing_support::resetServiceStatics();
        eng::PlatformOptions options;
        options.dataDir = dir.path();
        options.engine.virtualClock = true;
        platform = eng::Platform::start(options);
        ASSERT_TRUE(platform);
    }
    void step(int frames) { platform->engine().step(frames); }
    /// From the splash to the start screen, started.
    void reachStartScreen() {
        ASSERT_TRUE(eng::Scenes::loadNow(content::kFirstScene));
        // At most 300 frames for the splash to hand over. A splash that hangs then fails at the
        // name check below instead of looping for ever.
        for (int i = 0; i < 300 && eng::Scenes::activeSceneName() != "StartScene"; ++i) step(1);
        ASSERT_EQ(eng::Scenes::activeSceneName(), "StartScene");
        // A few frames for the start screen's own components to start before a test counts what
        // they did.
        step(3);
    }
    static const eng::services::CallRecord& analyticsCalls() {
        return dynamic_cast<eng::services::LocalAnalytics&>(eng::services::analytics()).calls();
    }
    static const eng::services::CallRecord& socialCalls() {
        return dynamic_cast<eng::services::LocalSocial&>(eng::services::social()).calls();
    }
    static const eng::services::CallRecord& attributionCalls() {
        return dynamic_cast<eng::services::LocalAttribution&>(eng::services::attribution()).calls();
    }

    // Declared before the platform so that it is destroyed after it: the folder must outlast the
    // game that writes into it.
    testing_support::TempDir dir;
    std::unique_ptr<eng::Platform> platform;
};

// Exactly twelve characters from A to Z and 0 to 9. An empty id or one with a small letter fails.
bool isId(const std::string& id) {
    if (id.size() != 12) return false;
    for (char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

TEST_F(AnalyticsTest, ThePlayersIdIsMadeOnceAndNamedToTheService) {
    reachStartScreen();
    const std::string id = eng::store().getString(AnalysticController::usernameKey);
    EXPECT_TRUE(isId(id)) << id;
    const auto ids = analyticsCalls().of("userId");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0]["id"], id);
    EXPECT_EQ(analyticsCalls().of("collection").size(), 1u);
    // The next run reads it back; a stored empty one is replaced.
    start();
    // Only the data folder carries over from the first run, so an equal id must have been read
    // back from there.
    reachStartScreen();
    EXPECT_EQ(analyticsCalls().of("userId").at(0)["id"], id);
    eng::store().setString(AnalysticController::usernameKey, "");
    AnalysticController::reset();
    const std::string fresh = AnalysticController::randomUserID();
    EXPECT_TRUE(isId(fresh));
    // With 36 choices in each of twelve places, drawing the same id again by chance can be ruled
    // out.
    EXPECT_NE(fresh, id);
    EXPECT_EQ(eng::store().getString(AnalysticController::usernameKey), fresh);
}

TEST_F(AnalyticsTest, EachStartUpActsOncePerProcess) {
    reachStartScreen();
    // The splash and the start screen both carry the start-ups; a second visit adds a third copy.
    ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
    // Extra copies get a few frames to start and give way before the live ones are counted. One of
    // each must be left, with a single start call on record.
    step(3);
    EXPECT_EQ(eng::countLive<AnalysticController>(), 1);
    EXPECT_EQ(analyticsCalls().of("start").size(), 1u);
    EXPECT_EQ(eng::countLive<game::AttributionController>(), 1);
    EXPECT_EQ(attributionCalls().of("start").size(), 1u);
    EXPECT_EQ(eng::countLive<game::SocialInitialize>(), 1);
    EXPECT_EQ(socialCalls().of("init").size(), 1u);
    EXPECT_NE(eng::findInScene(std::string(game::ServiceSettings::attributionCallbackObject())), nullptr);
    EXPECT_TRUE(eng::App::runInBackground());
}

TEST_F(AnalyticsTest, TheDeveloperKeyIsNeverLoggedNorWritten) {
    // Installed before the first scene loads, so that the start-up lines are searched too.
    eng::log::Capture log;
    reachStartScreen();
    const std::string key(game::ServiceSettings::attributionDevKey());
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    std::ifstream file(dir / eng::services::LocalAttribution::kFileName);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Without this check a file that was never written would pass the search for the key.
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written.find(key), std::string::npos);
    // The record keeps only whether a key was given, as a boolean, and not its text.
    EXPECT_TRUE(attributionCalls().of("start").at(0)["developerKey"].get<bool>());
}

TEST_F(AnalyticsTest, SocialStartEventTenFramesAfterReadyAndAgainOnEveryResume) {
    // Counts afresh on each call, so it can be compared before and after a resume.
    auto events = [] { return socialCalls().of("event").size(); };
    reachStartScreen();
    step(12);
    ASSERT_EQ(events(), 1u);
    EXPECT_EQ(socialCalls().of("event")[0]["parameters"]["mygame_purchased_item"], 1);
    const std::size_t activations = socialCalls().of("activateApp").size();
    // Nine frames after the resume there is still one event, and after eleven there are two, which
    // brackets the ten-frame wait. Activations are compared with the count just before, so the
    // number made at start-up doesn't matter.
    eng::App::onResume().raise();
    step(9);
    EXPECT_EQ(events(), 1u);
    step(2);
    EXPECT_EQ(events(), 2u);
    EXPECT_EQ(socialCalls().of("activateApp").size(), activations + 1);
}

TEST_F(AnalyticsTest, EventsLandInTheDataFoldersFileWithTheirText) {
    reachStartScreen();
    // Entering this scene sends "Start Endless Bowman" by itself, which is why four texts are
    // expected after three pushes.
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(3);
    for (const char* text : {"Start TwoPlayer", "Finish Twoplayer 3_5", "Success Ads Coin"})
        game::GlobalFunction::PushEvent(text);
    // Read while the game is still running, so each event must be in the file by the time
    // PushEvent returns, not only at shutdown.
    std::ifstream file(dir / eng::services::LocalAnalytics::kFileName);
    std::vector<std::string> texts;
    for (std::string line; std::getline(file, line);) {
        // With exceptions off, a broken line gives a discarded value instead of throwing. The
        // object test must come first, as indexing such a value by key would throw.
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record["op"] == "event") texts.push_back(record["text"]);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Start Endless Bowman", "Start TwoPlayer",
                                               "Finish Twoplayer 3_5", "Success Ads Coin"}));
}

}  // namespace
