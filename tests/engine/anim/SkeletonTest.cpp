/*
 * Plays animations on a two-bone figure and checks the bone poses, the events raised and the clock
 * that drives the track. The fixture builds the bones as child objects, adds the skeleton to their
 * root and collects its events as strings. Tests then set an animation, step whole frames of 1/60
 * s and compare poses or the event list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.hpp"
#include "support/EngineTest.hpp"

using namespace eng;

namespace {

// The leg hangs under the hip and starts at -90 degrees. Curve values are offsets from this pose:
// "run" turns the leg by up to 30 degrees, "jump" lifts the hip by up to 40.
std::shared_ptr<SkeletonData> figure() {
    auto d = std::make_shared<SkeletonData>();
    d->bone({"hip", "", {0, 50}, 0}).bone({"leg", "hip", {0, -20}, -90}).slot({"shoe", "leg", "boot"});
    d->animation("run", 0.5f);
    d->rotate("run", "leg", AnimationCurve::linear(0, 0, 0.5f, 30));
    d->animation("jump", 0.25f);
    d->translate("jump", "hip", AnimationCurve::constant(0), AnimationCurve::linear(0, 0, 0.25f, 40));
    return d;
}

// A skeleton that writes every event it raises as "kind track name".
class SkeletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = &make("Figure");
        auto data = figure();
        data->build(*root);
        skeleton = &root->add<Skeleton>();
        skeleton->data = data;
        // Makes one listener per event kind. The listeners keep a pointer to the fixture and
        // append to the same list, so the order across kinds is preserved.
        auto record = [this](const char* kind) {
            return [this, kind](int track, std::string name) {
                events.push_back(std::string(kind) + " " + std::to_string(track) + " " + name);
            };
        };
        skeleton->onStart.addListener(record("start"));
        skeleton->onComplete.addListener(record("complete"));
        skeleton->onEnd.addListener(record("end"));
    }
    GameObject& leg() const { return *root->find("hip/leg"); }
    GameObject* root = nullptr;
    Skeleton* skeleton = nullptr;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SkeletonTest, BuildsBonesAndSlotsInTheSetupPose) {
    ASSERT_NE(root->find("hip/leg/shoe"), nullptr);
    EXPECT_EQ(leg().transform().localAngle(), -90);
    EXPECT_EQ(root->find("hip")->transform().localPosition().y, 50);
}

TEST_F(SkeletonTest, TimelinesAreRelativeToTheSetupPose) {
    skeleton->setAnimation(0, "run", true);
    // 15 frames are 0.25 s, half of the 0.5 s curve, so the offset is 15 of its 30 degrees.
    step(15);
    EXPECT_NEAR(leg().transform().localAngle(), -90 + 15, 1e-3f);
    EXPECT_FLOAT_EQ(skeleton->duration("run"), 0.5f);
}

TEST_F(SkeletonTest, RaisesStartCompleteAndEnd) {
    skeleton->setAnimation(0, "run", true);
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"start 0 run"}));
    step(60);  // two passes of 0.5 s
    // One start and two completes: a looping track completes once per pass and does not raise
    // start again.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(events.back(), "complete 0 run");
    events.clear();
    skeleton->setAnimation(0, "jump", false);
    // 0.5 s is twice the length of "jump", yet it completes once because it does not loop. The hip
    // then holds the last value, 50 + 40 = 90.
    step(30);
    EXPECT_EQ(events, (std::vector<std::string>{"end 0 run", "start 0 jump", "complete 0 jump"}));
    EXPECT_NEAR(root->find("hip")->transform().localPosition().y, 90, 1e-3f);
    events.clear();
    skeleton->clearTrack(0);
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"end 0 jump"}));
}

TEST_F(SkeletonTest, TimeScaleZeroPausesAndRealTimeIgnoresTheGameClock) {
    skeleton->setAnimation(0, "run", true);
    skeleton->timeScale = 0;
    step(10);
    EXPECT_EQ(skeleton->trackTime(), 0);
    skeleton->timeScale = 1;
    Time::setTimeScale(0);
    step(10);
    EXPECT_EQ(skeleton->trackTime(), 0);
    skeleton->useTimeScale = false;
    step(10);
    // Just the last 10 frames count, as the track stood still during both pauses.
    EXPECT_NEAR(skeleton->trackTime(), 10.0f / 60, 1e-5f);
}

TEST_F(SkeletonTest, UnknownAnimationLogsAndLeavesTheTrack) {
    skeleton->setAnimation(0, "run", true);
    log::Capture capture;
    EXPECT_FALSE(skeleton->setAnimation(0, "fly", true));
    EXPECT_TRUE(capture.hasError("fly"));
    EXPECT_EQ(skeleton->currentAnimation(0), "run");
    EXPECT_EQ(skeleton->duration("fly"), 0);
}
