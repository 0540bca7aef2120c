// Routines, waits and timed calls on game and real time.
#include <string>

#include "engine/core/Handlers.hpp"
#include "engine/core/Time.hpp"
#include "support/EngineTest.hpp"

using namespace eng;

namespace {

// Runs routines and timed calls on a real engine stepped frame by frame, and reads the result from
// what they leave on one Host: routines append words to its log, while timed calls raise its tick
// count through the handler registered by name. A test starts the work, steps some frames, then
// checks the log or count. Sixty steps make one second of real time, so the step counts are
// durations, often set a frame either side of a deadline.
class Host : public Cloneable<Host> {
public:
    std::vector<std::string> log;
    int ticks = 0;
    void tick() { ++ticks; }
};

// The constructor of this global runs during static initialization, so the name "tick" is already
// bound to Host::tick when a test passes it to invoke.
struct Registered {
    Registered() { Handlers::add<Host>("tick", &Host::tick); }
} registered;


// The coroutine keeps its own copy of the Ref, and tests it again after the wait because the host
// may be gone by the time the routine resumes.
Routine gameWait(Ref<Host> h, float t) {
    if (h) h->log.push_back("begin");
    co_await wait::seconds(t);
    if (h) h->log.push_back("game");
}
Routine realWait(Ref<Host> h, float t) {
    co_await wait::realSeconds(t);
    if (h) h->log.push_back("real");
}
Routine frameWait(Ref<Host> h, int n) {
    co_await wait::frames(n);
    if (h) h->log.push_back("frames");
}
// The flag is held by pointer, so the caller's bool must outlive the wait.
Routine conditionWait(Ref<Host> h, bool* flag) {
    co_await wait::until([flag] { return *flag; });
    if (h) h->log.push_back("cond");
}
Routine endOfFrameWait(Ref<Host> h) {
    co_await wait::endOfFrame();
    if (h) h->log.push_back("eof");
}
// Logs "<name><frame>" at the end of each of `times` frames.
Routine endOfFrames(Ref<Host> h, std::string name, int times) {
    for (int i = 0; i < times; ++i) {
        co_await wait::endOfFrame();
        if (h) h->log.push_back(name + std::to_string(Time::frameCount()));
    }
}
// The second wait begins inside a running frame and must end with that same frame: started before
// frame 1, this logs "late1", not "late2".
Routine nextFrameThenItsEnd(Ref<Host> h) {
    co_await wait::nextFrame();
    co_await wait::endOfFrame();
    if (h) h->log.push_back("late" + std::to_string(Time::frameCount()));
}
Routine forever(Ref<Host> h) {
    for (;;) {
        co_await wait::nextFrame();
        if (h) h->log.push_back("tick");
    }
}

class RoutineTest : public testing_support::EngineTest {
protected:
    // Makes the host on first use and then returns the same one. Destroying its object does not
    // reset host_, so a test must not call this afterwards.
    Host& host() {
        if (!host_) host_ = &make("host").add<Host>();
        return *host_;
    }
    Host* host_ = nullptr;
};

}  // namespace

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstWait) {
    host().startRoutine(gameWait(host(), 1));
    EXPECT_EQ(host().log, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroRealSecondsDoNot) {
    // The Host& becomes a Ref<Host> argument, and "begin" is logged inside this call.
    host().startRoutine(gameWait(host(), 0.5f));
    host().startRoutine(realWait(host(), 0.5f));
    Time::setTimeScale(0);
    step(60);
    EXPECT_EQ(host().log, (std::vector<std::string>{"begin", "real"}));
    Time::setTimeScale(1);
    // At scale 1, 29 frames are about 0.483 s of game time, just short of 0.5 s; the next two pass
    // it. Staying off frame 30 keeps rounding out of the result.
    step(29);
    EXPECT_EQ(host().log.size(), 2u);
    step(2);
    EXPECT_EQ(host().log.back(), "game");
}

TEST_F(RoutineTest, ZeroWaitResumesNextFrameAndFramesCount) {
    host().startRoutine(gameWait(host(), 0));
    host().startRoutine(frameWait(host(), 0));  // no wait at all
    EXPECT_EQ(host().log, (std::vector<std::string>{"begin", "frames"}));
    host().startRoutine(frameWait(host(), 3));
    step();
    EXPECT_EQ(host().log.back(), "game");
    // This is the second frame of the three-frame wait, so the log still holds "begin", "frames"
    // and "game".
    step(1);
    EXPECT_EQ(host().log.size(), 3u);
    step(2);
    EXPECT_EQ(host().log.back(), "frames");
}

TEST_F(RoutineTest, ConditionIsTestedAtOnceThenEveryFrame) {
    bool flag = true;
    host().startRoutine(conditionWait(host(), &flag));
    EXPECT_EQ(host().log.back(), "cond");
    flag = false;
    host().startRoutine(conditionWait(host(), &flag));
    step(3);
    EXPECT_EQ(host().log.size(), 1u);
    flag = true;
    step();
    EXPECT_EQ(host().log.size(), 2u);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
    host().startRoutine(endOfFrameWait(host()));
    EXPECT_TRUE(host().log.empty());
    step();
    EXPECT_EQ(host().log, std::vector<std::string>{"eof"});
}

// Waits for a frame's end begin before the frame, during it, or at an end itself: each reaches the
// end it asked for, frames with nothing waiting in between.
TEST_F(RoutineTest, EveryWaitForAFramesEndIsResumedAtThatEnd) {
    host().startRoutine(endOfFrames(host(), "eof", 3));
    host().startRoutine(nextFrameThenItsEnd(host()));
    // Frames 1 to 3 serve the waits, frames 4 and 5 have none, and the wait started after them
    // must still be resumed, at the end of frame 6.
    step(5);
    EXPECT_EQ(host().log, (std::vector<std::string>{"eof1", "late1", "eof2", "eof3"}));
    host().startRoutine(endOfFrames(host(), "again", 1));
    step();
    EXPECT_EQ(host().log.back(), "again6");
}

TEST_F(RoutineTest, DeactivationAndDestructionCancelButDisablingDoesNot) {
    host().startRoutine(forever(host()));
    step(2);
    EXPECT_EQ(host().log.size(), 2u);
    host().setEnabled(false);
    step();
    EXPECT_EQ(host().log.size(), 3u);  // disabling the component alone keeps it running
    host().gameObject().setActive(false);
    step();
    EXPECT_EQ(host().log.size(), 3u);
    host().gameObject().setActive(true);
    host().setEnabled(true);

    // Starting a routine on an inactive object must give an unset handle and log an error.
    log::Capture capture;
    host().gameObject().setActive(false);
    EXPECT_FALSE(host().startRoutine(forever(host())).isSet());
    EXPECT_TRUE(capture.hasError("inactive"));
    host().gameObject().setActive(true);

    RoutineHandle h = host().startRoutine(forever(host()));
    step();
    // Exactly one new entry, from 3 to 4: the routine cancelled by deactivation did not come back
    // when the object was activated again.
    EXPECT_EQ(host().log.size(), 4u);
    host().stopRoutine(h);
    step();
    EXPECT_EQ(host().log.size(), 4u);

    host().startRoutine(forever(host()));
    destroy(host().gameObject());
    step(3);  // the routine died with the request, the object with the sweep: no crash
}

TEST_F(RoutineTest, TimedCallsFireOnGameTimeAndRepeat) {
    host().invoke("tick", 0.5f);
    host().invokeRepeating("tick", 1.0f, 0.25f);
    EXPECT_TRUE(host().isInvoking("tick"));
    // 29 frames reach about 0.483 s, before the single call at 0.5 s; two more pass it.
    step(29);
    EXPECT_EQ(host().ticks, 0);
    step(2);
    EXPECT_EQ(host().ticks, 1);
    Time::setTimeScale(0);
    step(100);
    EXPECT_EQ(host().ticks, 1);  // never at time scale 0
    Time::setTimeScale(1);
    step(30);   // t = 1.0 s: the first repeat
    step(30);   // then every 0.25 s
    // One single call, the first repeat at 1.0 s, then those at 1.25 s and 1.5 s: game time is now
    // 91 frames, about 1.517 s, as the 100 frames at scale 0 added nothing.
    EXPECT_EQ(host().ticks, 1 + 1 + 2);
    host().gameObject().setActive(false);  // deactivation does not end timed calls
    // Game time reaches about 1.767 s, past the repeat due at 1.75 s.
    step(15);
    EXPECT_EQ(host().ticks, 5);
    host().cancelInvoke("tick");
    // Without a name this asks about any timed call; the single one has already fired.
    EXPECT_FALSE(host().isInvoking());
    step(60);
    EXPECT_EQ(host().ticks, 5);
}

TEST_F(RoutineTest, UnknownTimedCallLogsAnError) {
    log::Capture capture;
    host().invoke("nothing", 0);
    step();
    EXPECT_TRUE(capture.hasError("nothing"));
}

TEST_F(RoutineTest, TimeScaleRejectsBadValues) {
    log::Capture capture;
    // A negative or NaN scale is refused with an error and the previous scale stays, while one
    // that is too large is cut to 100.
    Time::setTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 1);
    Time::setTimeScale(std::nanf(""));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(capture.count(log::Level::Error), 2);
    Time::setTimeScale(1000);
    EXPECT_EQ(Time::timeScale(), 100);
    Time::setTimeScale(0.5f);
    step(60);
    EXPECT_NEAR(Time::time(), 0.5, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);
}
