// Countdown and count-up texts: timing from the third frame, one finish, stop, real-time refresh.
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/CountdownController.hpp"
#include "game/foundation/ui/CountupController.hpp"
#include "support/EngineTest.hpp"

using namespace eng;
using game::CountdownController;
using game::CountupController;

namespace {

// Drives the countdown and count-up components frame by frame at a sixtieth of a second per frame
// and reads back their texts, times and finish events. The countdown helper builds a text with its
// controller and counts finishes in the fixture, so a test only steps and compares. The first two
// frames after a reset are not counted, which is why the frame numbers in the tests are offset by
// two.
class CountdownTest : public testing_support::EngineTest {
protected:
    CountdownController& countdown(float duration, float latency) {
        GameObject& o = make("time", nullptr, true);
        text = &o.add<Text>();
        // The controller is not handed its text here; it works with the Text added to the same
        // object just before.
        auto& c = o.add<CountdownController>();
        c.duration = duration;
        c.onCountFinish.addListener([this] { ++finishes; });
        // Comes after duration is set, because the remaining time starts as duration minus
        // latency: 10 and 13 give -3.
        c.resetTime(latency);
        return c;
    }
    Text* text = nullptr;
    int finishes = 0;
};

}  // namespace

TEST(CountdownTextTest, TimesReadAsMinutesAndSecondsOrHours) {
    struct Case {
        float seconds;
        const char* down;
        const char* up;
    };
    // 3725 s is 1 h 2 min 5 s: the countdown shows the hour, while count-up drops it and shows
    // 02:05. Fractions are cut, not rounded, and negative times show zero.
    for (auto [s, down, up] : {Case{65, "01:05", "01:05"}, Case{3725, "01:02:05", "02:05"},
                               Case{86400, "24:00:00", "00:00"}, Case{9.99f, "00:09", "00:09"},
                               Case{-3, "00:00", "00:00"}}) {
        EXPECT_EQ(CountdownController::secondsToString(s), down) << s;
        EXPECT_EQ(CountupController::secondsToString(s), up) << s;
    }
}

TEST_F(CountdownTest, CountsFromTheThirdFrameAndFinishesOnce) {
    // Held as a Ref because the component goes away on finishing; the Ref then tests false, where
    // a plain reference would dangle.
    Ref<CountdownController> c(countdown(10, 0));
    step();
    EXPECT_EQ(text->text(), "00:10");
    step(1 + 599);  // the second skipped frame, then 599 counted frames: a sixtieth of a second left
    EXPECT_EQ(finishes, 0);
    step();
    EXPECT_EQ(finishes, 1);
    step(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(c);  // the component removed itself; the text stays
    EXPECT_NE(findInScene("time"), nullptr);
}

TEST_F(CountdownTest, StoppedGameTimeHoldsTheCountButNotTheRefresh) {
    CountdownController& c = countdown(10, 0);
    // Two skipped frames and one counted frame leave about 9.98 s, which is cut to 00:09.
    step(3);
    Time::setTimeScale(0);
    float held = c.currentTime();
    text->setText("scribbled");
    step(30);
    EXPECT_EQ(c.currentTime(), held);
    EXPECT_EQ(text->text(), "00:09");  // rewritten by the real-time refresh
}

TEST_F(CountdownTest, ALatencyBeyondTheDurationFinishesAtTheFirstCountedFrameShowingZero) {
    countdown(10, 13);
    step(2);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(text->text(), "00:00");  // never "00:-03"
    step();
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownTest, StopHoldsTheFinishUntilReleased) {
    CountdownController& c = countdown(1, 0);
    step(2);
    c.stop = true;
    // Twice the duration passes, so without the stop flag the finish would have fired.
    step(120);
    EXPECT_EQ(finishes, 0);
    c.stop = false;
    // 61 frames cover the full second even if none of it was counted while stopped.
    step(61);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownTest, CountUpFreezesWithGameTimeAndRestarts) {
    GameObject& o = make("up", nullptr, true);
    auto& t = o.add<Text>();
    auto& up = o.add<CountupController>();
    up.text = t;
    // 75 frames are 1.25 s, so the latest refresh falls in the second that shows 00:01.
    step(75);  // refreshed every 0.2 s of game time
    EXPECT_EQ(t.text(), "00:01");
    Time::setTimeScale(0);
    step(120);
    EXPECT_EQ(t.text(), "00:01");
    Time::setTimeScale(1);
    up.resetTime(3725);
    // 15 frames are 0.25 s, longer than one refresh interval but too short to reach the next
    // second.
    step(15);
    EXPECT_EQ(t.text(), "02:05");
    up.stopCount();
    // The field is compared instead of the text, since half a second of drift might not change the
    // shown seconds.
    float at = up.currentTime;
    step(30);
    EXPECT_EQ(up.currentTime, at);
}
