// Delayed routines, value tweens and the time-stop register, run through the real engine headless
// (each frame advances exactly 1/60 s of real and game time).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.hpp"
#include "game/foundation/util/DelayCallback.hpp"
#include "game/foundation/util/FuncGO.hpp"
#include "game/foundation/util/SequenceAction.hpp"
#include "game/foundation/util/StopTimeRegister.hpp"
#include "game/foundation/util/TweenAction.hpp"
#include "game/foundation/util/TweenActionFixedUpdate.hpp"
#include "game/foundation/util/TweenNumber.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "support/EngineTest.hpp"

namespace {

using game::FuncGO;
using game::UniGOFunc;

/// A component to own routines; records the phases its hooks saw.
class Host : public eng::Cloneable<Host> {
public:
    // Not owned, and null unless a case wants a trace. The vector must stay alive for as long as
    // frames are stepped with this set.
    std::vector<std::string>* trace = nullptr;
    void lateUpdate() override {
        if (trace) trace->push_back("late");
    }
};

class TimingTest : public testing_support::EngineTest {
protected:
    // Creates the host on first use and returns the same one afterwards, so all routines a case
    // starts through it share one owner.
    Host& host() {
        if (!host_) host_ = &make("host").add<Host>();
        return *host_;
    }
    // Cases compare differences of this count, since its absolute value depends on the frames
    // already run.
    std::int64_t frame() const { return eng::Time::frameCount(); }

private:
    Host* host_ = nullptr;
};

TEST_F(TimingTest, GameTimeDelaysFreezeAtScaleZeroRealTimeOnesDoNot) {
    int game = 0, real = 0;
    host().startRoutine(UniGOFunc::delayRoutine([&] { ++game; }, 0.5f));
    host().startRoutine(UniGOFunc::delayRoutineRealtime([&] { ++real; }, 0.5f));
    eng::Time::setTimeScale(0);
    // Forty frames are 0.67 s, past both delays in real time, yet the game-time routine has not
    // advanced at all. It still needs its full half second once the scale is back at 1.
    step(40);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    eng::Time::setTimeScale(1);
    EXPECT_TRUE(stepUntil([&] { return game == 1; }, 40));
    step(40);
    EXPECT_EQ(game, 1);  // each routine runs its action exactly once
    EXPECT_EQ(real, 1);
}

TEST_F(TimingTest, FrameWaitsAndConditionWaits) {
    std::vector<std::int64_t> ran;
    std::int64_t begin = frame();
    // A wait of zero frames runs the action inside startRoutine, before any step.
    host().startRoutine(FuncGO::JumpFrame([&] { ran.push_back(frame() - begin); }, 0));
    EXPECT_EQ(ran, (std::vector<std::int64_t>{0}));  // inside the start call
    host().startRoutine(FuncGO::JumpFrame([&] { ran.push_back(frame() - begin); }, 2));
    // The action is due on the second frame; the third step shows that it does not run again.
    step(3);
    EXPECT_EQ(ran, (std::vector<std::int64_t>{0, 2}));

    bool open = true;
    int tests = 0, done = 0;
    host().startRoutine(FuncGO::WaitRoutine([&] { ++tests; return open; }, [&] { ++done; }));
    EXPECT_EQ(done, 1);  // tested first in the start call
    EXPECT_EQ(tests, 1);
    open = false;
    host().startRoutine(FuncGO::WaitRoutine([&] { ++tests; return open; }, [&] { ++done; }));
    step(3);
    EXPECT_EQ(done, 1);
    // One test from the first routine, one in the second routine's start call and one for each of
    // three frames make 5.
    EXPECT_EQ(tests, 5);  // then once per frame
    open = true;
    step();
    EXPECT_EQ(done, 2);
}

TEST_F(TimingTest, EndFrameRoutineRunsAfterTheFramesUpdates) {
    std::vector<std::string> trace;
    host().trace = &trace;
    // This frame gets the host's first update out of the way. Clearing the trace afterwards leaves
    // just the frame under test, whose order is then exact.
    step();
    trace.clear();
    host().startRoutine(UniGOFunc::endFrameRoutine([&] { trace.push_back("end"); }));
    step();
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "end"}));
}

TEST_F(TimingTest, DyingOrDeactivatedOwnersNeverRunTheAction) {
    int ran = 0;
    eng::GameObject& a = make("a");
    eng::GameObject& b = make("b");
    a.add<Host>().startRoutine(UniGOFunc::delayRoutine([&] { ++ran; }, 0.1f));
    b.add<Host>().startRoutine(FuncGO::WaitRoutine([] { return false; }, [&] { ++ran; }));
    eng::GameObject& c = make("c");
    c.add<Host>().startRoutine(UniGOFunc::delayRoutineRealtime([&] { ++ran; }, 0.1f));
    // The owners are lost in three ways: the whole object destroyed, the object deactivated, and
    // below only the component destroyed while its object lives on.
    eng::destroy(a);
    b.setActive(false);
    eng::destroy(c.get<Host>());
    // Thirty frames are 0.5 s, well past the 0.1 s delays.
    step(30);
    EXPECT_EQ(ran, 0);
}

TEST_F(TimingTest, DelayCallbackRaisesOnceInRealTimeAndRemovesItself) {
    eng::GameObject& o = make("timer");
    auto& timer = o.add<game::DelayCallback>();
    timer.time = 0.25f;
    int raised = 0;
    timer.onTimeFinished.addListener([&] { ++raised; });
    eng::Time::setTimeScale(0);
    // Fourteen frames are 0.233 s and seventeen are 0.283 s. The 15th frame lands on 0.25 s
    // itself, where rounding could go either way, so the checks stay clear of it.
    step(14);
    EXPECT_EQ(raised, 0);
    step(3);
    EXPECT_EQ(raised, 1);
    step();
    // Only the component goes; the object that carried it stays and remains active.
    EXPECT_EQ(o.get<game::DelayCallback>(), nullptr);
    EXPECT_TRUE(o.activeSelf());
}

/// Values a tween delivered, with the events around them.
struct TweenLog {
    std::vector<float> values;
    std::vector<std::string> events;
    // The callbacks capture this log, so it must outlive the tween or the tween must be destroyed
    // first. Setting the event hooks after the tween is added is early enough, because nothing is
    // delivered before the next step.
    game::TweenAction& attach(eng::GameObject& o, eng::Vec2 range, float duration) {
        auto& t = game::TweenAction::addTweenAction(o, [this](float v) { values.push_back(v); }, range, duration);
        t.onStart = [this] { events.push_back("start"); };
        t.onFinish = [this] { events.push_back("finish"); };
        t.onDestroyAction = [this] { events.push_back("destroy"); };
        return t;
    }
};

TEST_F(TimingTest, TweenRunsFromStartValueToEndValueThenRemovesItself) {
    TweenLog log;
    eng::GameObject& o = make("o");
    log.attach(o, {10, 20}, 0.1f);
    EXPECT_TRUE(log.values.empty());  // nothing before it starts
    // The first frame delivers two values: the start value 10 and then one step of progress, 10 +
    // 10 * (1/60) / 0.1 = 11.67.
    step();
    ASSERT_GE(log.values.size(), 2u);
    EXPECT_FLOAT_EQ(log.values[0], 10);
    EXPECT_NEAR(log.values[1], 10 + 10 * (1 / 60.0f) / 0.1f, 1e-4);
    step(10);
    EXPECT_FLOAT_EQ(log.values.back(), 20);
    EXPECT_EQ(log.values.size(), 7u);  // start, then 5 steps inside, then the end at the 6th
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "finish", "destroy"}));
    EXPECT_EQ(o.get<game::TweenAction>(), nullptr);
}

TEST_F(TimingTest, GameTimeTweenHoldsAtScaleZeroRealTimeTweenRunsOn) {
    TweenLog game, real;
    eng::GameObject& o = make("o");
    game.attach(o, {0, 1}, 0.5f);
    real.attach(o, {0, 1}, 0.5f).ignoreTimeScale(true);
    eng::Time::setTimeScale(0);
    step(60);
    // The start value is delivered even with time stopped; after that, frames without game time
    // add no values.
    EXPECT_EQ(game.values, (std::vector<float>{0}));
    EXPECT_EQ(game.events, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(real.values.back(), 1);
    EXPECT_EQ(real.events.back(), "destroy");
    eng::Time::setTimeScale(1);
    step(40);
    EXPECT_FLOAT_EQ(game.values.back(), 1);
}

TEST_F(TimingTest, ZeroDurationEndsAtTheFirstNonZeroStep) {
    TweenLog log;
    eng::Time::setTimeScale(0);
    log.attach(make("o"), {3, 7}, 0);
    // A step of zero length does not finish a tween, not even one of zero duration, so only the
    // start value 3 arrives.
    step(5);
    EXPECT_EQ(log.values, (std::vector<float>{3}));
    eng::Time::setTimeScale(1);
    step();
    EXPECT_EQ(log.values, (std::vector<float>{3, 7}));
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "finish", "destroy"}));  // swept that frame
}

TEST_F(TimingTest, ClampedStepsCurvesAndEarlyRemoval) {
    TweenLog clamped, curved, removed;
    eng::GameObject& o = make("o");
    // Each frame of about 0.0167 s counts as only 0.005 s, so 30 frames bring the value to 0.15,
    // not 0.5.
    clamped.attach(o, {0, 1}, 1).clampDeltaTime = 0.005f;
    auto& c = curved.attach(o, {0, 10}, 1);
    // The curve's output scales the range without being clamped: halfway through it gives 1, so
    // the value is already 10, and it would reach 20 at the end.
    c.curve = eng::AnimationCurve::linear(0, 0, 1, 2);  // overshoots the range on purpose
    auto& r = removed.attach(o, {0, 1}, 1);
    step(30);
    EXPECT_NEAR(clamped.values.back(), 30 * 0.005f, 1e-4);
    EXPECT_NEAR(curved.values.back(), 20 * (30 / 60.0f), 1e-3);
    EXPECT_GT(curved.values.back(), 9.0f);
    // Removing a tween early raises the destroy event but not finish, so cleanup that must run in
    // both cases belongs in onDestroyAction.
    eng::destroy(r);
    step();
    EXPECT_EQ(removed.events, (std::vector<std::string>{"start", "destroy"}));
    eng::destroy(o);  // the logs die with this test body; the tweens must go first
    step();
}

TEST_F(TimingTest, FixedUpdateTweenAndEasedNumber) {
    std::vector<float> fixed;
    eng::GameObject& o = make("o");
    game::TweenActionFixedUpdate::addTweenAction(o, [&](float v) { fixed.push_back(v); }, 0, 1, 0.05f);
    auto& number = game::TweenNumber::tweenNumber(o, 100);
    std::vector<float> shown;
    number.onParamChanged = [&](float v) { shown.push_back(v); };
    number.setValueTo(200, 0.5f);
    // Forty frames are 0.67 s and outlast both the 0.05 s tween and the 0.5 s number.
    step(40);
    // The four values are the start, two in between and the end.
    ASSERT_EQ(fixed.size(), 4u);
    EXPECT_FLOAT_EQ(fixed.front(), 0);
    EXPECT_FLOAT_EQ(fixed.back(), 1);
    EXPECT_EQ(o.get<game::TweenActionFixedUpdate>(), nullptr);
    EXPECT_FLOAT_EQ(number.param, 200);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    shown.clear();
    // With zero duration the number reaches its target by the next step without calling
    // onParamChanged. A listener therefore misses such a change and has to read param.
    number.setValueTo(-5, 0);
    step();
    EXPECT_FLOAT_EQ(number.param, -5);
    EXPECT_TRUE(shown.empty());
}

TEST_F(TimingTest, SequenceActionRunsQueuedActionsOnceAndDefersNewOnes) {
    // The queue is static and shared between cases, so leftovers from an earlier one must go
    // first.
    game::SequenceAction::clearAll();
    std::vector<int> ran;
    // Queuing from inside a running action must not extend the current batch, or an action that
    // queues itself again would never let the frame end.
    game::SequenceAction::addAction([&] {
        ran.push_back(1);
        game::SequenceAction::addAction([&] { ran.push_back(3); });
    });
    game::SequenceAction::addAction([&] { ran.push_back(2); });
    make("seq").add<game::SequenceAction>();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));  // on creation; the action queued meanwhile waits
    step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(game::SequenceAction::haveAction());
}

TEST_F(TimingTest, TimeStandsStillWhileAnyStopTimeRegisterIsEnabled) {
    eng::GameObject& pause = make("pause");
    eng::GameObject& shop = make("shop");
    // Registration takes effect inside add(), so the scale is checked without a step.
    auto& first = pause.add<game::StopTimeRegister>();
    shop.add<game::StopTimeRegister>();
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(game::StopTimeRegister::instances().size(), 2u);
    first.setEnabled(false);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    // Deactivating the object releases its hold just as disabling the component does. Time runs
    // again only now, because the shop was the last one holding it.
    shop.setActive(false);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    first.setEnabled(true);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    shop.setActive(true);
    // Both registers are active again here, so destroying one must leave time stopped for the
    // other.
    eng::destroy(pause);
    step();
    EXPECT_EQ(eng::Time::timeScale(), 0);
    eng::destroy(shop);
    step();
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(game::StopTimeRegister::instances().empty());
}

}  // namespace
