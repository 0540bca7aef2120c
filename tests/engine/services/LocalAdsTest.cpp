// The ad stand-in: how video requests end and when, the banner's events on a thread of its own,
// and the banner height rule.
#include "engine/services/LocalAds.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Screen.hpp"

using namespace eng::services;

namespace {

// Collects a request's answers and where they arrived.
struct Answers {
    std::vector<VideoResult> results;
    std::vector<std::thread::id> threads;
    // The callback keeps a pointer to this object, so the object must stay where it is while a
    // request can still answer. Several requests may share it: their answers are appended in order
    // of arrival, and entry i of both lists belongs to the same answer.
    Ads::VideoCallback callback() {
        return [this](VideoResult r) {
            results.push_back(r);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

class LocalAdsTest : public ::testing::Test {
protected:
    void SetUp() override { eng::log::setQuiet(true); }
};

struct ResultCase {
    const char* name;
    AdAnswer answer;
    VideoResult expected;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class LocalAdsResultTest : public LocalAdsTest, public ::testing::WithParamInterface<ResultCase> {};

// Each setting gives its result, exactly once, for both placements, from the next poll on the
// main thread.
TEST_P(LocalAdsResultTest, AnswersOnceFromTheNextPoll) {
    // With zero frames the video ends in the same poll that begins it, so one poll is enough for
    // the answer.
    LocalAds ads({.answer = GetParam().answer, .answerFrames = 0, .bannerFills = true});
    for (std::string_view placement : {kRewardedPlacement, kVideoPlacement}) {
        EXPECT_TRUE(ads.isReady(placement));
        Answers answers;
        ads.show(placement, answers.callback());
        EXPECT_THAT(answers.results, ::testing::IsEmpty()) << "a ready video answers later, not inside the request";
        ads.poll();
        // The second poll has nothing left to answer; a repeated answer would show up as a second
        // result.
        ads.poll();
        EXPECT_THAT(answers.results, ::testing::ElementsAre(GetParam().expected)) << placement;
        // `Each` also holds for an empty list; the check above has already made sure there is one
        // answer.
        EXPECT_THAT(answers.threads, ::testing::Each(std::this_thread::get_id()));
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, LocalAdsResultTest,
                         ::testing::Values(ResultCase{"Ready", AdAnswer::Ready, VideoResult::Finished},
                                           ResultCase{"Skipped", AdAnswer::Skipped, VideoResult::Skipped},
                                           ResultCase{"Failed", AdAnswer::Failed, VideoResult::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

// The one setting whose answer comes before `show` returns, so a caller must have its own state in
// order before it asks.
TEST_F(LocalAdsTest, NotReadyAnswersInsideTheRequest) {
    LocalAds ads({.answer = AdAnswer::NotReady, .answerFrames = 0, .bannerFills = true});
    EXPECT_FALSE(ads.isReady(kRewardedPlacement));
    Answers answers;
    ads.show(kRewardedPlacement, answers.callback());
    EXPECT_THAT(answers.results, ::testing::ElementsAre(VideoResult::NotReady));
    // The request was not queued as well: polling brings no second answer.
    ads.poll();
    EXPECT_THAT(answers.results, ::testing::SizeIs(1));
}

// The default settings have videos ready, so it is the unknown name that is refused, in the same
// way as a video that is not ready.
TEST_F(LocalAdsTest, UnknownPlacementIsNeverReady) {
    LocalAds ads;
    EXPECT_FALSE(ads.isReady("interstitial"));
    Answers answers;
    ads.show("interstitial", answers.callback());
    EXPECT_THAT(answers.results, ::testing::ElementsAre(VideoResult::NotReady));
}

// The frame count is how many polls the video lasts after the one that began it.
TEST_F(LocalAdsTest, VideoLastsTheSetNumberOfFrames) {
    LocalAds ads({.answer = AdAnswer::Ready, .answerFrames = 3, .bannerFills = true});
    Answers answers;
    ads.show(kRewardedPlacement, answers.callback());
    // With three frames, poll 1 begins the video and polls 2 and 3 pass while it shows; poll 4
    // answers.
    for (int poll = 1; poll <= 3; ++poll) {
        ads.poll();
        EXPECT_THAT(answers.results, ::testing::IsEmpty()) << "poll " << poll;
    }
    ads.poll();
    EXPECT_THAT(answers.results, ::testing::ElementsAre(VideoResult::Finished));
}

TEST_F(LocalAdsTest, VideoThatNeverEndsNeverAnswers) {
    // A negative frame count means a video without an end, as opposed to zero, which ends it at
    // once.
    LocalAds ads({.answer = AdAnswer::Ready, .answerFrames = -1, .bannerFills = true});
    Answers answers;
    ads.show(kRewardedPlacement, answers.callback());
    for (int i = 0; i < 100; ++i) ads.poll();
    EXPECT_THAT(answers.results, ::testing::IsEmpty());
}

// A request made while a video shows waits for it; each request is answered once, in order,
// including one made from inside an answer.
TEST_F(LocalAdsTest, RequestsAreAnsweredInTurn) {
    LocalAds ads({.answer = AdAnswer::Ready, .answerFrames = 1, .bannerFills = true});
    std::vector<std::string> order;
    ads.show(kRewardedPlacement, [&](VideoResult) {
        order.push_back("first");
        ads.show(kVideoPlacement, [&](VideoResult) { order.push_back("from inside"); });
    });
    ads.show(kRewardedPlacement, [&](VideoResult) { order.push_back("second"); });
    // More polls than three one-frame videos need, so an answer given twice would also appear in
    // the order.
    for (int i = 0; i < 10; ++i) ads.poll();
    EXPECT_THAT(order, ::testing::ElementsAre("first", "second", "from inside"));
    EXPECT_THAT(ads.calls().of("answer"), ::testing::SizeIs(3));
}

// A presenter the window attaches later decides how the video ends.
class ScriptedPresenter : public VideoPresenter {
public:
    // Only a reference is kept, so the log must outlive the presenter.
    explicit ScriptedPresenter(std::vector<std::string>& log) : log_(log) {}
    void begin(std::string_view placement, bool skippable) override {
        log_.push_back(std::string(placement) + (skippable ? " skippable" : " not skippable"));
    }
    // Ends each video the first time it is asked. The result is Skipped because the default
    // settings would give Finished, which shows whose decision reached the caller.
    std::optional<VideoResult> poll() override { return VideoResult::Skipped; }

private:
    std::vector<std::string>& log_;
};

TEST_F(LocalAdsTest, AttachedPresenterShowsTheVideos) {
    LocalAds ads;
    std::vector<std::string> shown;
    ads.setPresenter(std::make_unique<ScriptedPresenter>(shown));
    Answers answers;
    ads.show(kVideoPlacement, answers.callback());
    // Waits behind the first request. As the presenter ends a video at once, the single poll below
    // begins and answers both in turn.
    ads.show(kRewardedPlacement, answers.callback());
    ads.poll();
    EXPECT_THAT(shown, ::testing::ElementsAre("video skippable", "rewardedVideo not skippable"));
    EXPECT_THAT(answers.results, ::testing::ElementsAre(VideoResult::Skipped, VideoResult::Skipped));

    // Without a presenter the settings decide again, so the third answer is Finished.
    ads.setPresenter(nullptr);
    ads.show(kRewardedPlacement, answers.callback());
    ads.poll();
    EXPECT_EQ(answers.results.back(), VideoResult::Finished);
}

TEST_F(LocalAdsTest, CommandLineAnswers) {
    EXPECT_EQ(parseAdAnswer("ready"), AdAnswer::Ready);
    EXPECT_EQ(parseAdAnswer("skipped"), AdAnswer::Skipped);
    EXPECT_EQ(parseAdAnswer("failed"), AdAnswer::Failed);
    EXPECT_EQ(parseAdAnswer("notready"), AdAnswer::NotReady);
    // Names must match exactly, including case; anything else gives no value rather than a default
    // answer.
    EXPECT_EQ(parseAdAnswer("Ready"), std::nullopt);
    EXPECT_EQ(parseAdAnswer(""), std::nullopt);
}

// Banner events as a listener on the game's side sees them.
class BannerEvents {
public:
    // Runs on the service's thread while the test reads from its own, hence the lock. Event and
    // thread are stored under one lock, so the two lists stay in step.
    Ads::BannerListener listener() {
        return [this](BannerEvent e, const std::string& message) {
            std::lock_guard lock(mutex_);
            events_.emplace_back(e, message);
            threads_.push_back(std::this_thread::get_id());
        };
    }
    // Returns a copy made under the lock, so the caller can examine it while further events
    // arrive.
    std::vector<std::pair<BannerEvent, std::string>> events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    // Guards both lists below.
    std::mutex mutex_;
    std::vector<std::pair<BannerEvent, std::string>> events_;
    std::vector<std::thread::id> threads_;
};

using Event = std::pair<BannerEvent, std::string>;

TEST_F(LocalAdsTest, BannerEventsComeFromTheServicesOwnThread) {
    LocalAds ads;
    BannerEvents heard;
    ads.init("app-id");
    ads.createBanner("unit-id", BannerPosition::Bottom, heard.listener());
    ads.loadBanner({"test-device"});
    // Tapped without waiting for the load to be reported: Loaded must still be heard first,
    // followed by the three events of a tap.
    ads.tapBanner();
    // Waits for the events asked for so far to reach the listener; without it the checks below
    // would race with the service's thread.
    ads.flushBannerEvents();
    EXPECT_THAT(heard.events(), ::testing::ElementsAre(Event{BannerEvent::Loaded, ""}, Event{BannerEvent::Opened, ""},
                                                       Event{BannerEvent::LeftApplication, ""},
                                                       Event{BannerEvent::Closed, ""}));
    const auto threads = heard.threads();
    // Stops the test here if nothing was heard, since `threads[0]` needs an entry.
    ASSERT_FALSE(threads.empty());
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_THAT(threads, ::testing::Each(threads[0])) << "one thread of the service's own";
}

TEST_F(LocalAdsTest, BannerThatFailsToLoadReportsWhyAndStaysOffScreen) {
    LocalAds ads({.answer = AdAnswer::Ready, .answerFrames = 0, .bannerFills = false});
    BannerEvents heard;
    ads.createBanner("unit-id", BannerPosition::Top, heard.listener());
    ads.loadBanner({});
    // There is no banner to tap, so this must add no event after the failure.
    ads.tapBanner();
    ads.flushBannerEvents();
    EXPECT_THAT(heard.events(), ::testing::ElementsAre(Event{BannerEvent::FailedToLoad, "no fill"}));
    EXPECT_FALSE(ads.bannerVisible());
    // The position is known from creation on and does not depend on a successful load.
    EXPECT_EQ(ads.bannerPosition(), BannerPosition::Top);
}

TEST_F(LocalAdsTest, BannerIsVisibleOnceLoadedAndWhileNotHidden) {
    LocalAds ads;
    BannerEvents heard;
    ads.createBanner("unit-id", BannerPosition::Bottom, heard.listener());
    EXPECT_FALSE(ads.bannerVisible());
    // Hiding is remembered even before there is anything to show, so the load that follows must
    // not bring the banner up.
    ads.hideBanner();
    ads.loadBanner({});
    ads.flushBannerEvents();
    EXPECT_FALSE(ads.bannerVisible()) << "hidden before it loaded";
    ads.showBanner();
    // Showing and hiding take effect at once, with no flush, unlike the load.
    EXPECT_TRUE(ads.bannerVisible());
    ads.hideBanner();
    EXPECT_FALSE(ads.bannerVisible());
}

TEST_F(LocalAdsTest, RecordsWhatItWasAsked) {
    LocalAds ads;
    ads.init("app-id");
    ads.createBanner("unit-id", BannerPosition::Bottom, [](BannerEvent, const std::string&) {});
    ads.loadBanner({"a", "b"});
    ads.show(kRewardedPlacement, [](VideoResult) {});
    // The video is answered here, not in `show`, which is why "answer" is recorded as an entry of
    // its own after "show".
    ads.poll();
    std::vector<std::string> ops;
    for (const auto& c : ads.calls().all()) ops.push_back(c["op"]);
    // The list is compared as a whole, so an extra or missing record fails as much as a wrong
    // order.
    EXPECT_THAT(ops, ::testing::ElementsAre("init", "createBanner", "loadBanner", "show", "answer"));
    EXPECT_EQ(ads.calls().of("loadBanner")[0]["testDevices"], nlohmann::json({"a", "b"}));
    EXPECT_EQ(ads.calls().of("answer")[0]["result"], "finished");
}

struct HeightCase {
    float screenHeight, dpi, exact;
    int rounded;
};

// 32, 50 or 90 density-independent pixels by the screen's height in them; halves go to even.
TEST(BannerHeightTest, FollowsTheScreensHeightInDensityIndependentPixels) {
    // A height in density-independent pixels is pixels x 160 / dpi, and the banner is scaled back
    // by dpi / 160: 1920 x 160 / 480 = 640, so 50 x 3 = 150. The two halves are needed together:
    // rounding up would turn 2.5 into 3, rounding down would turn 3.5 into 3. A density of zero or
    // less gives no height.
    const HeightCase cases[] = {
        {1920, 480, 150, 150},    // 640 dp: 50
        {720, 160, 50, 50},       // 720 dp, the upper edge: 50
        {721, 160, 90, 90},       // just above: 90
        {400, 160, 32, 32},       // 400 dp, the upper edge: 32
        {1080, 440, 88, 88},      // 392.7 dp: 32 x 2.75
        {30, 8, 2.5f, 2},         // 600 dp: 50 x 0.05 = 2.5, to even
        {40, 17.5f, 3.5f, 4},     // 366 dp: 32 x 0.109 = 3.5, to even
        {1920, 0, 0, 0},          // unknown density
        {1920, -1, 0, 0},
    };
    // The screen's size and density are shared by the whole process, so they are kept here and put
    // back at the end for the tests that follow.
    const int width = eng::Screen::width(), height = eng::Screen::height();
    const float dpi = eng::Screen::dpi();
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(smartBannerHeight(c.screenHeight, c.dpi), c.exact) << c.screenHeight << " px at " << c.dpi;
        // The function above takes its height and density as arguments, but `bannerHeight` reads
        // them from the screen, so this must come first. The heights are whole numbers, so the
        // cast loses nothing.
        eng::Screen::set(1280, static_cast<int>(c.screenHeight), c.dpi);
        EXPECT_EQ(LocalAds().bannerHeight(), c.rounded) << c.screenHeight << " px at " << c.dpi;
    }
    eng::Screen::set(width, height, dpi);
}

}  // namespace
