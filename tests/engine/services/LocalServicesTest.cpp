// The analytics, attribution, social and share stand-ins, and the process's set of services.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/services/LocalAnalytics.hpp"
#include "engine/services/LocalAttribution.hpp"
#include "engine/services/LocalShare.hpp"
#include "engine/services/LocalSocial.hpp"
#include "engine/services/Services.hpp"
#include "engine/services/ServicesSystem.hpp"
#include "support/EngineTest.hpp"
#include "support/TempDir.hpp"

using namespace eng::services;
using nlohmann::json;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a JSON-lines file, parsed, without their time stamps.
std::vector<json> readLines(const std::filesystem::path& path) {
    std::vector<json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a malformed line parses to a discarded value instead of throwing,
        // so the check below can fail and print the line.
        json parsed = json::parse(line, nullptr, false);
        // The object test comes first because indexing another kind of value by name would throw.
        // A missing time is inserted as null by the index and fails the integer test.
        EXPECT_TRUE(parsed.is_object() && parsed["time"].is_number_integer()) << line;
        // The stamp differs from run to run; without it the records can be compared exactly.
        parsed.erase("time");
        lines.push_back(parsed);
    }
    return lines;
}

// GoogleTest builds a new fixture for each test, so neither the folder nor the captured log
// carries anything over.
class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override { eng::log::setQuiet(true); }
    testing_support::TempDir dir;
    eng::log::Capture log;
};

TEST_F(LocalServicesTest, AnalyticsWritesEachCallAsOneLine) {
    LocalAnalytics analytics(dir / "nested");
    bool answered = false;
    analytics.start([&](bool available, const std::string& status) {
        answered = true;
        EXPECT_TRUE(available);
        EXPECT_EQ(status, "available");
    });
    EXPECT_FALSE(answered) << "the check answers later, as the service does";
    analytics.poll();
    EXPECT_TRUE(answered);
    analytics.setCollectionEnabled(true);
    analytics.setUserProperty("sign_up_method", "local");
    analytics.setUserId("ABCDEF123456");
    analytics.logEvent("Finish Twoplayer 3_5");
    // The line break must be escaped in the file: readLines splits at raw line breaks and would
    // see two broken records.
    analytics.logEvent("line\nbreak \"quoted\"");

    const std::vector<json> expected = {
        {{"op", "start"}},
        {{"op", "collection"}, {"enabled", true}},
        {{"op", "userProperty"}, {"name", "sign_up_method"}, {"value", "local"}},
        {{"op", "userId"}, {"id", "ABCDEF123456"}},
        {{"op", "event"}, {"text", "Finish Twoplayer 3_5"}},
        {{"op", "event"}, {"text", "line\nbreak \"quoted\""}},
    };
    EXPECT_EQ(readLines(dir / "nested" / LocalAnalytics::kFileName), expected);
    // The calls kept in memory carry no time stamp, so they equal the same list without any
    // stripping.
    EXPECT_EQ(analytics.calls().all(), expected);
}

TEST_F(LocalServicesTest, LinesAreAppendedAcrossRuns) {
    // Each temporary is destroyed at its semicolon, so the second one meets a file left by an
    // earlier instance. Truncating on opening would leave one line instead of two.
    LocalAnalytics(dir.path()).logEvent("first run");
    LocalAnalytics(dir.path()).logEvent("second run");
    const auto lines = readLines(dir / LocalAnalytics::kFileName);
    ASSERT_THAT(lines, ::testing::SizeIs(2));
    EXPECT_EQ(lines[1]["text"], "second run");
}

TEST_F(LocalServicesTest, UnwritableFileIsReportedOnce) {
    std::ofstream(dir / "blocked") << "a file where the folder should be";
    LocalAnalytics analytics(dir / "blocked");
    analytics.logEvent("a");
    analytics.logEvent("b");
    // Both events fail to reach the file but give one error line between them, and the record in
    // memory still holds both.
    EXPECT_EQ(log.count(eng::log::Level::Error), 1);
    EXPECT_THAT(analytics.calls().all(), ::testing::SizeIs(2));
}

TEST_F(LocalServicesTest, AttributionNeverWritesOrLogsTheKey) {
    const std::string key = "Zq8rT2mN4vB6xC1kL9pW3s";
    LocalAttribution attribution(dir.path());
    attribution.setDeveloperKey(key);
    attribution.setAppId("org.bowstring.game");
    int started = 0;
    attribution.start([&] { ++started; });
    EXPECT_EQ(started, 0);
    attribution.poll();
    // The second poll shows that the callback is used up by the first: the count stays at 1.
    attribution.poll();
    EXPECT_EQ(started, 1);

    const std::string file = readFile(dir / LocalAttribution::kFileName);
    EXPECT_THAT(file, ::testing::Not(::testing::HasSubstr(key)));
    // A missing file reads as empty text and would pass the check above, so this one proves that
    // something was written.
    EXPECT_THAT(file, ::testing::HasSubstr("org.bowstring.game"));
    for (const auto& line : log.lines()) EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr(key)));
    // The record says only that a key was set, as a boolean, and not what it was.
    EXPECT_EQ(attribution.calls().of("start")[0]["developerKey"], true);
}

TEST_F(LocalServicesTest, SocialIsReadyAfterItsCompletionAndLogsItsCalls) {
    LocalSocial social;
    int done = 0;
    social.init([&] {
        ++done;
        // The state must already be switched when the callback runs, so that code in it can use
        // the service at once.
        EXPECT_TRUE(social.isInitialized());
    });
    EXPECT_FALSE(social.isInitialized());
    social.poll();
    EXPECT_EQ(done, 1);
    social.activateApp();
    social.logEvent("tutorial_completed", 1.0, {{"mygame_purchased_item", 1}});
    EXPECT_TRUE(log.contains("social stand-in: application active", eng::log::Level::Info));
    EXPECT_TRUE(log.contains("tutorial_completed", eng::log::Level::Info));
    EXPECT_EQ(social.calls().of("event")[0]["parameters"]["mygame_purchased_item"], 1);
}

TEST_F(LocalServicesTest, HeadlessShareAndAddressesAreRecordedAndLogged) {
    LocalShare share(false);
    share.shareText("Bowstring", "Play with me https://example.org/game", "Share Bowstring");
    share.openUrl("https://example.org/store");
    // The expected object has its own parentheses because the preprocessor would otherwise split
    // the macro's arguments at the commas between the braces.
    EXPECT_EQ(share.calls().of("share")[0],
              (json{{"op", "share"},
                    {"subject", "Bowstring"},
                    {"text", "Play with me https://example.org/game"},
                    {"chooserTitle", "Share Bowstring"}}));
    EXPECT_EQ(share.calls().of("openUrl")[0]["url"], "https://example.org/store");
    EXPECT_TRUE(log.contains("Play with me https://example.org/game", eng::log::Level::Info));
    EXPECT_TRUE(log.contains("https://example.org/store", eng::log::Level::Info));
    EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

TEST_F(LocalServicesTest, MissingServicesBecomeMemoryOnlyStandIns) {
    ServiceSet set;
    auto social = std::make_unique<LocalSocial>();
    // The address is taken before ownership moves into the set; comparing it afterwards shows that
    // the very same object is in use. It must not be used after uninstall.
    LocalSocial* mine = social.get();
    set.social = std::move(social);
    install(std::move(set));
    EXPECT_EQ(&eng::services::social(), mine);
    auto* analytics = dynamic_cast<LocalAnalytics*>(&eng::services::analytics());
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(analytics->calls().file().empty());
    uninstall();
}

// Installed with the engine, polled by its frames, dropped when it shuts down. The platform's own
// services module polls whatever set is installed.
class ServicesSystemTest : public testing_support::EngineTest {};

TEST_F(ServicesSystemTest, FramesDeliverAnswersAndShutdownDropsTheServices) {
    testing_support::TempDir dir;
    LocalServiceOptions options{dir.path(), false, {.answer = AdAnswer::Ready, .answerFrames = 2, .bannerFills = true}};
    install(localServices(options));
    std::vector<VideoResult> results;
    ads().show(kRewardedPlacement, [&](VideoResult r) { results.push_back(r); });
    bool analyticsReady = false;
    analytics().start([&](bool available, const std::string&) { analyticsReady = available; });
    // With answerFrames at 2, two frames still leave the ad unanswered and the third delivers
    // Finished. The analytics answer does not wait for that count and is there by now.
    step(2);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(analyticsReady);
    step();
    EXPECT_THAT(results, ::testing::ElementsAre(VideoResult::Finished));

    // Called by hand to shut the engine down in mid-test. GoogleTest calls it again after the
    // body, so it must tolerate a second call.
    TearDown();
    auto* fresh = dynamic_cast<LocalAds*>(&ads());
    ASSERT_NE(fresh, nullptr);
    EXPECT_THAT(fresh->calls().all(), ::testing::IsEmpty()) << "shutdown dropped the installed services";
    // Dropping the services leaves their files: the analytics start call was recorded on disk.
    EXPECT_TRUE(std::filesystem::exists(dir / LocalAnalytics::kFileName));
    uninstall();
}

}  // namespace
