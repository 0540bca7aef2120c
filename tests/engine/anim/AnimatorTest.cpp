/*
 * Checks how Animator moves between states, blends them and fires clip events. Each state of the
 * popup controller holds one constant angle, so the object's local angle tells which state, or
 * which mix of two, was applied. Tests set parameters, advance frames with step and read back the
 * state, angle or recorded calls. Frame counts fit 60 frames a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimTestSupport.hpp"
#include "engine/anim/Animator.hpp"
#include "support/EngineTest.hpp"

using namespace eng;
using anim_test::Recorder;

namespace {

// The length matters even though the curve is constant: exit time and normalised time are measured
// against it. The empty path drives the animator's own object.
std::shared_ptr<AnimationClip> pose(std::string name, float angle, float length = 0.5f) {
    auto c = std::make_shared<AnimationClip>(std::move(name), length, WrapMode::Loop);
    c->curve("", ClipProperty::Angle, AnimationCurve::constant(angle));
    return c;
}

// Hidden -> Shown on bool "show"; Shown -> Open on trigger "Open"; Open -> Hidden after one pass.
std::shared_ptr<AnimatorController> popupController() {
    auto c = std::make_shared<AnimatorController>();
    // "level" starts at 3, not 0, so a restored default can be told from a zeroed value.
    c->parameters = {{"show", ParameterType::Bool, 0}, {"Open", ParameterType::Trigger, 0}, {"level", ParameterType::Int, 3}};
    AnimatorLayer layer;
    layer.states = {{"Hidden", pose("Hidden", 0)}, {"Shown", pose("Shown", 10)}, {"Open", pose("Open", 20)}};
    layer.defaultState = "Hidden";
    // Keep Hidden to Shown first: the cross-fade test changes transition 0 by its index.
    layer.transitions = {
        {.from = "Hidden", .to = "Shown", .conditions = {{"show", ConditionMode::If}}},
        {.from = "Shown", .to = "Hidden", .conditions = {{"show", ConditionMode::IfNot}}},
        {.from = "Shown", .to = "Open", .conditions = {{"Open", ConditionMode::If}}},
        {.from = "Open", .to = "Hidden", .conditions = {}, .hasExitTime = true, .exitTime = 1, .duration = 0},
    };
    c->layers.push_back(layer);
    return c;
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Recorder::registerHandlers();
        popup = &make("Popup");
        animator = &popup->add<Animator>();
        animator->controller = popupController();
    }
    float angle() const { return popup->transform().localAngle(); }
    GameObject* popup = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

// Setting the bool changes no state by itself; the next step takes the transition, and the pose is
// read one step later.
TEST_F(AnimatorTest, BoolMovesBetweenStatesAndParametersReadBack) {
    EXPECT_EQ(animator->currentState(), "Hidden");
    EXPECT_EQ(animator->getInteger("level"), 3);
    animator->setBool("show", true);
    EXPECT_TRUE(animator->getBool("show"));
    step();
    EXPECT_EQ(animator->currentState(), "Shown");
    step();
    EXPECT_EQ(angle(), 10);
    animator->setBool("show", false);
    step();
    EXPECT_EQ(animator->currentState(), "Hidden");
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
    animator->setTrigger("Open");
    step(10);  // no way out of "Hidden" on the trigger: it waits
    EXPECT_TRUE(animator->getTrigger("Open"));
    animator->setBool("show", true);
    // Both conditions are now met, yet one step takes one transition: it stops at "Shown", and the
    // trigger is used up on the next.
    step();
    EXPECT_EQ(animator->currentState(), "Shown");
    step();
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_FALSE(animator->getTrigger("Open"));
    step(29);  // exit time: one full pass of 0.5 s
    EXPECT_EQ(animator->currentState(), "Open");
    // 31 frames, about 0.52 s, cover the end of the pass and the further step from "Hidden" to
    // "Shown".
    step(2);
    EXPECT_EQ(animator->currentState(), "Shown");  // via "Hidden", show still set
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStates) {
    auto c = popupController();
    c->layers[0].transitions[0].duration = 0.5f;
    animator->controller = c;
    animator->setBool("show", true);
    step();
    EXPECT_TRUE(animator->isInTransition());
    step(15);
    // About 15 of the fade's 30 frames have passed, halfway from 0 to 10. The tolerance is a
    // little over one frame's share, 10 / 30 = 0.33.
    EXPECT_NEAR(angle(), 5, 0.4f);
    step(20);
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_EQ(angle(), 10);
}

TEST_F(AnimatorTest, EachActivationRestartsTheDefaultStateAndParameters) {
    animator->setBool("show", true);
    animator->setInteger("level", 9);
    step(3);
    ASSERT_EQ(animator->currentState(), "Shown");
    popup->setActive(false);
    popup->setActive(true);
    // No step lies between activation and these checks, so the reset must happen during setActive
    // itself.
    EXPECT_EQ(animator->currentState(), "Hidden");
    EXPECT_FALSE(animator->getBool("show"));
    EXPECT_EQ(animator->getInteger("level"), 3);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalisedTime) {
    EXPECT_TRUE(animator->play("Open", 0, 0.5f));
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-6f);
    log::Capture capture;
    EXPECT_FALSE(animator->play("Nowhere"));
    EXPECT_TRUE(capture.hasError("Nowhere"));
}

// "Beat" is a 0.5 s loop with its event at 0.25 s. In 60 frames, one real second, it makes two
// passes and so two marks, while game time at scale 0 makes none.
TEST_F(AnimatorTest, GameTimeStandsStillAtTimeScaleZeroRealTimeDoesNot) {
    auto c = popupController();
    auto beat = pose("Beat", 0);
    beat->event(0.25f, "mark");
    c->layers[0].states[0].clip = beat;
    struct Case {
        Animator::UpdateMode mode;
        int expected;
    };
    for (auto [mode, expected] : {Case{Animator::UpdateMode::GameTime, 0}, Case{Animator::UpdateMode::RealTime, 2}}) {
        GameObject& o = make("Counter");
        Recorder& r = o.add<Recorder>();
        Animator& a = o.add<Animator>();
        a.controller = c;
        a.updateMode = mode;
        Time::setTimeScale(0);
        step(60);
        Time::setTimeScale(1);
        EXPECT_EQ(r.count("mark"), expected) << (mode == Animator::UpdateMode::RealTime ? "real time" : "game time");
    }
}
