// The count-up text: real time, an even rate that never overshoots, instant counting down.
#include "engine/ui/Text.hpp"
#include "game/foundation/util/TextValueCountTo.hpp"
#include "support/EngineTest.hpp"

using namespace eng;
using game::TextValueCountTo;

namespace {

// Checks a counter that reads its starting number from the Text on the same object and writes the
// running value back there. Each case sets the text, calls newValueTo with target, duration and
// delay, steps frames of 1/60 s and reads the text again.
class TextValueCountToTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& o = make("counter", nullptr, true);
        text = &o.add<Text>();
        counter = &o.add<TextValueCountTo>();
    }
    Text* text = nullptr;
    TextValueCountTo* counter = nullptr;
};

}  // namespace

TEST_F(TextValueCountToTest, CountsUpEvenlyInRealTimeAndEndsExactly) {
    text->setText("0");
    Time::setTimeScale(0);  // a counter behind a paused menu still counts
    counter->newValueTo(1000, 1.0f, 0);
    int refreshes = 0;
    std::string last = text->text();
    long long previous = 0;
    // Seventy frames are about 1.17 s, enough to finish a one-second count.
    for (int i = 0; i < 70; ++i) {
        step();
        if (text->text() != last) {
            ++refreshes;
            last = text->text();
            long long shown = std::stoll(last);
            EXPECT_GE(shown, previous);
            EXPECT_LE(shown, 1000);  // never past the target on the way
            previous = shown;
        }
    }
    EXPECT_EQ(text->text(), "1000");
    // A one-second count spans about 60 frames, so this band also shows that the text is not
    // rewritten on every frame.
    EXPECT_GE(refreshes, 25);
    EXPECT_LE(refreshes, 45);
}

TEST_F(TextValueCountToTest, CountsDownAtOnceAndIgnoresTextThatIsNoNumber) {
    text->setText("500");
    counter->newValueTo(200, 1.0f, 0);
    // Three frames are far short of the one-second duration, so 200 can only come from a jump.
    step(3);
    EXPECT_EQ(text->text(), "200");

    text->setText("lots");
    counter->newValueTo(900, 0.5f, 0);
    step(60);
    EXPECT_EQ(text->text(), "lots");
}

TEST_F(TextValueCountToTest, WaitsItsDelayAndAZeroDurationArrivesAtOnce) {
    text->setText("10");
    counter->newValueTo(40, 0, 0.5f);
    // Twenty frames are 0.33 s, inside the delay; forty are 0.67 s, past it.
    step(20);
    EXPECT_EQ(text->text(), "10");
    step(20);
    EXPECT_EQ(text->text(), "40");
}
