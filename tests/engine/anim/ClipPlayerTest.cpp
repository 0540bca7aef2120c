/*
 * Plays clips on a small figure through the real engine and checks which objects and properties
 * they write, and when. A test builds a clip, hands it to the Animation on the figure's root,
 * plays it and then either steps frames, which advances time, or calls sample, which applies the
 * current times at once. A step is a sixtieth of a second, so step(30) moves a clip at speed 1 on
 * by half a second. Curve paths are relative to the root, and the empty path is the root itself.
 * Clip events arrive at the recorder through handlers that the fixture registers by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/anim/AnimTestSupport.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/SpriteSwappable.hpp"
#include "engine/anim/Tintable.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/EngineTest.hpp"

using namespace eng;
using anim_test::Recorder;

namespace {

// The clip is shared, not given away, so a test can keep its pointer and add curves after the
// player has received it.
std::shared_ptr<AnimationClip> clip(std::string name, float length, WrapMode wrap) {
    return std::make_shared<AnimationClip>(std::move(name), length, wrap);
}

// A figure with an arm: the clips below drive the root's x and the arm's angle.
class ClipPlayerTest : public testing_support::EngineTest {
protected:
    // The handlers have to be registered before a clip with events plays: events name their
    // handler by string, and "hit" and "mark" are looked up by that name.
    void SetUp() override {
        EngineTest::SetUp();
        Recorder::registerHandlers();
        root = &make("Figure");
        arm = &make("Arm", root);
        recorder = &root->add<Recorder>();
        player = &root->add<Animation>();
    }
    float armAngle() const { return arm->transform().localAngle(); }
    float rootX() const { return root->transform().localPosition().x; }

    // These pointers own nothing. The objects belong to the scene that the base fixture sets up,
    // and SetUp fills them anew for each test.
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    Recorder* recorder = nullptr;
    Animation* player = nullptr;
};

}  // namespace

// Thirty frames reach 0.5 s: half of 0 to 90 is 45 degrees, and x sits on its middle key, 20.
// Another 45 frames pass the end at 1 s. There the comparison is exact, because a finished Once
// clip must leave the last key's value and not that of the last frame before the end.
TEST_F(ClipPlayerTest, SamplesKeysAndHoldsExactlyTheLastKeysPastTheEnd) {
    auto swing = clip("Swing", 1, WrapMode::Once);
    swing->curve("Arm", ClipProperty::Angle, AnimationCurve::linear(0, 0, 1, 90))
        .curve("", ClipProperty::PositionX, AnimationCurve({{0, 10, 0, 0}, {0.5f, 20, 0, 0}, {1, 30, 0, 0}}));
    player->addClip(swing);
    player->play("Swing");
    step(30);
    EXPECT_NEAR(armAngle(), 45, 1e-3f);
    EXPECT_NEAR(rootX(), 20, 1e-3f);
    step(45);
    EXPECT_FALSE(player->isPlaying("Swing"));
    EXPECT_EQ(armAngle(), 90);
    EXPECT_EQ(rootX(), 30);
}

TEST_F(ClipPlayerTest, PathsResolveAgainstTheCurrentHierarchy) {
    auto swing = clip("Swing", 1, WrapMode::Loop);
    swing->curve("Arm", ClipProperty::Angle, AnimationCurve::constant(30));
    player->addClip(swing);
    player->play("Swing");
    step();
    EXPECT_EQ(armAngle(), 30);
    arm->setParent(nullptr);  // the bone left the figure: no longer written
    arm->transform().setLocalAngle(5);
    step();
    EXPECT_EQ(armAngle(), 5);
    // The new object has the name the path asks for, so it is picked up without playing the clip
    // again.
    GameObject& other = make("Arm", root);
    step();
    EXPECT_EQ(other.transform().localAngle(), 30);
}

// The path "Arm/Hand" matches nothing when the clip starts to play. It is followed by name and
// sibling order from frame to frame, so a kept lookup has to be dropped on a rename, a reorder, an
// added child or a removal.
TEST_F(ClipPlayerTest, PathsFollowRenamesReordersAndRemovalsFrameByFrame) {
    auto hold = clip("Hold", 1, WrapMode::Loop);
    hold->curve("Arm/Hand", ClipProperty::Angle, AnimationCurve::constant(30));
    player->addClip(hold);
    player->play("Hold");
    GameObject& hand = make("Hand", arm);
    step();
    EXPECT_EQ(hand.transform().localAngle(), 30);

    hand.setName("Fist");  // renamed away: left alone
    hand.transform().setLocalAngle(5);
    step();
    EXPECT_EQ(hand.transform().localAngle(), 5);
    GameObject& second = make("Hand", arm);
    step();
    EXPECT_EQ(second.transform().localAngle(), 30);
    hand.setName("Hand");  // two of that name: the first in sibling order is driven
    // Setting 5 by hand on the object that should no longer be driven shows whether the clip still
    // writes to it: a write would bring back 30.
    second.transform().setLocalAngle(5);
    step();
    EXPECT_EQ(hand.transform().localAngle(), 30);
    EXPECT_EQ(second.transform().localAngle(), 5);
    second.setAsFirstSibling();
    step();
    EXPECT_EQ(second.transform().localAngle(), 30);
    destroy(second);
    hand.transform().setLocalAngle(5);
    // Destruction is deferred, so the destroyed sibling can still be first on the path during the
    // next frame. The second frame runs with it gone, and the path leads to the remaining hand.
    step(2);
    EXPECT_EQ(hand.transform().localAngle(), 30);
}

namespace {
// Switched on by a clip, it hands the figure's "Zed" path to a new object and samples the figure's
// player again at once.
class Waker : public Cloneable<Waker> {
public:
    void onEnable() override {
        // The figure is assigned after add has returned, so a Waker added to an active object
        // would be enabled with a null pointer here.
        if (!figure) return;
        figure->child("Zed")->setName("Old");
        figure->addChild("Zed");
        // This call is nested inside the sample that switched this object on. It resolves the
        // paths afresh and so drives the new "Zed", while the outer one still has curves left to
        // write.
        figure->get<Animation>()->sample();
    }
    GameObject* figure = nullptr;
};
}  // namespace

// A switch runs code that may reshape the tree and blend the same player again before the clip's
// later curves are written: the frame's values still land where its paths led when it began.
TEST_F(ClipPlayerTest, CurvesAfterASwitchThatReshapesTheTreeLandWhereTheFrameBegan) {
    GameObject& door = make("Door", root);
    // The door has to be inactive before the Waker is added. Otherwise onEnable would run inside
    // add, before the figure is known, and the clip would have nothing to switch on.
    door.setActive(false);
    door.add<Waker>().figure = root;
    GameObject& zed = make("Zed", root);
    auto open = clip("Open", 1, WrapMode::Loop);
    open->curve("Door", ClipProperty::Active, AnimationCurve::constant(1))
        .curve("Zed", ClipProperty::Angle, AnimationCurve::constant(40))
        .curve("Zed", ClipProperty::PositionX, AnimationCurve::constant(7));
    player->addClip(open);
    player->play("Open");
    step();
    ASSERT_TRUE(door.activeSelf());
    GameObject* fresh = root->child("Zed");
    ASSERT_NE(fresh, &zed);
    // Both objects end at 40 in the same frame by different ways: the old one through the outer
    // sample, which keeps the targets it began with, and the new one through the nested sample.
    EXPECT_EQ(zed.transform().localAngle(), 40);
    EXPECT_EQ(zed.transform().localPosition().x, 7);
    EXPECT_EQ(fresh->transform().localAngle(), 40);
    zed.transform().setLocalAngle(5);
    step();
    EXPECT_EQ(zed.transform().localAngle(), 5);  // no longer on the path
    EXPECT_EQ(fresh->transform().localAngle(), 40);
}

// What a clip's paths lead to is kept per clip: a curve added to a playing clip, or another clip
// in its place, drives its own path from the next frame.
TEST_F(ClipPlayerTest, CurvesAddedOrClipsSwappedWhilePlayingDriveTheirOwnPaths) {
    auto hold = clip("Hold", 1, WrapMode::Loop);
    hold->curve("Arm", ClipProperty::Angle, AnimationCurve::constant(30));
    player->addClip(hold);
    player->play("Hold");
    step();
    EXPECT_EQ(armAngle(), 30);
    // The curve goes into the clip the player already holds, with no second addClip or play, so
    // the player has to notice that its kept targets are out of date.
    hold->curve("", ClipProperty::PositionX, AnimationCurve::constant(12));
    step();
    EXPECT_EQ(rootX(), 12);
    EXPECT_EQ(armAngle(), 30);

    GameObject& hand = make("Hand", arm);
    auto other = clip("Hold", 1, WrapMode::Loop);
    other->curve("Arm/Hand", ClipProperty::Angle, AnimationCurve::constant(45));
    player->addClip(other);  // same name: takes the state's place
    // The arm is set to 0 to expose a leftover of the replaced clip, which would turn it back to
    // 30. No play call follows addClip either: the new clip carries on in the playing state's
    // place.
    arm->transform().setLocalAngle(0);
    step();
    EXPECT_EQ(hand.transform().localAngle(), 45);
    EXPECT_EQ(armAngle(), 0);
}

// "A" and "B" share layer 0 and "Top" is alone on layer 1, so playing "B" ends "A" and leaves
// "Top" running. An unknown name makes play return false, and stop without a name ends what is
// left.
TEST_F(ClipPlayerTest, PlayStopsOnlyItsOwnLayer) {
    for (auto [name, layer] : {std::pair{"A", 0}, {"B", 0}, {"Top", 1}}) {
        player->addClip(clip(name, 1, WrapMode::Loop)).layer = layer;
    }
    player->play("A");
    player->play("Top");
    player->play("B");
    EXPECT_FALSE(player->isPlaying("A"));
    EXPECT_TRUE(player->isPlaying("B"));
    EXPECT_TRUE(player->isPlaying("Top"));
    EXPECT_FALSE(player->play("Missing"));
    player->stop("Top");
    EXPECT_FALSE(player->isPlaying("Top"));
    player->stop();
    EXPECT_FALSE(player->isPlaying());
}

// Shot lasts 0.4 s, or 24 frames: it still runs after 12 and is over after 32. It sits on layer 1
// and Idle on layer 0, so the queue waits for states on other layers too. Idle was played and
// stopped beforehand, which must not keep it from starting again.
TEST_F(ClipPlayerTest, QueuedStateStartsWhenTheOthersCompleted) {
    auto shot = clip("Shot", 0.4f, WrapMode::Once);
    shot->curve("Arm", ClipProperty::Angle, AnimationCurve::constant(70));
    auto idle = clip("Idle", 1.2f, WrapMode::Loop);
    idle->curve("Arm", ClipProperty::Angle, AnimationCurve::constant(10));
    player->addClip(shot).layer = 1;
    player->addClip(idle).weight = 0.1f;
    player->play("Idle");
    player->stop("Idle");
    player->play("Shot");
    ASSERT_TRUE(player->playQueued("Idle"));
    step(12);
    EXPECT_TRUE(player->isPlaying("Shot"));
    EXPECT_FALSE(player->isPlaying("Idle"));
    EXPECT_EQ(armAngle(), 70);
    step(20);
    EXPECT_FALSE(player->isPlaying("Shot"));
    EXPECT_TRUE(player->isPlaying("Idle"));  // the queued state is the state itself
    step();
    EXPECT_EQ(armAngle(), 10);  // a lone state at weight 0.1 plays fully
}

// With no state to wait for, the queued one is playing when playQueued returns, without a frame in
// between.
TEST_F(ClipPlayerTest, QueuedWithNothingPlayingStartsAtOnce) {
    player->addClip(clip("Idle", 1, WrapMode::Loop));
    player->playQueued("Idle");
    EXPECT_TRUE(player->isPlaying("Idle"));
}

// Layers are served from the highest down. Each takes its weight or what is left of 1, whichever
// is smaller, and the sum is then divided by the total taken. With weights 0.5 and 1 the lower
// layer gets the remaining 0.5, so the angle is 50. With 0.5 and 0.1 the total is 0.6, and 100 x
// 0.5 / 0.6 gives about 83.3.
TEST_F(ClipPlayerTest, LayersBlendByTheirWeights) {
    struct Case {
        const char* what;
        float topWeight;
        float lowWeight;
        float expected;
    };
    const Case cases[] = {
        {"higher layer at 1 overrides", 1, 1, 100},
        {"higher layer at 0.5 shares half", 0.5f, 1, 50},
        {"higher layer at 0.5 over a faint lower one", 0.5f, 0.1f, 500.0f / 6},  // takes 0.5 and 0.1
        {"higher layer at 0 leaves the lower one", 0, 0.3f, 0},
    };
    auto top = clip("Top", 1, WrapMode::Loop);
    top->curve("Arm", ClipProperty::Angle, AnimationCurve::constant(100));
    auto low = clip("Low", 1, WrapMode::Loop);
    low->curve("Arm", ClipProperty::Angle, AnimationCurve::constant(0));
    player->addClip(top).layer = 1;
    player->addClip(low);
    player->play("Top");
    player->play("Low");
    for (const auto& c : cases) {
        player->state("Top")->weight = c.topWeight;
        player->state("Low")->weight = c.lowWeight;
        // The clips are constant and sample applies the new weights without a frame, so the
        // weights alone decide the result.
        player->sample();
        EXPECT_NEAR(armAngle(), c.expected, 1e-3f) << c.what;
    }
}

// With speed 0 the state moves only when its time is set. A quarter of the 2 s clip is 0.5 s,
// where the line from 0 to 80 gives 20 degrees, and the ten frames at the end leave that time as
// it is.
TEST_F(ClipPlayerTest, HandDrivenStateFollowsItsNormalisedTime) {
    auto pull = clip("Pulling", 2, WrapMode::Clamp);
    pull->curve("Arm", ClipProperty::Angle, AnimationCurve::linear(0, 0, 2, 80));
    AnimationState& s = player->addClip(pull);
    s.speed = 0;
    player->play("Pulling");
    s.setNormalizedTime(0.25f);
    player->sample();
    EXPECT_NEAR(armAngle(), 20, 1e-4f);
    // A NaN is refused and the earlier time stays. Once stored it would spread, because any sum
    // with NaN is NaN again.
    s.setNormalizedTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(s.normalizedTime(), 0.25f, 1e-6f);
    step(10);
    EXPECT_NEAR(s.time, 0.5f, 1e-6f);
}

// One second of a 10 s clip brings the arm to about 10 degrees. While the player is off, the arm
// keeps the -1 set by hand and the time stands still. One more frame gives about 10.2, so the clip
// goes on from the kept time; a restart would give less than 1.
TEST_F(ClipPlayerTest, SwitchedOffItNeitherAdvancesNorAppliesButKeepsTimes) {
    auto swing = clip("Swing", 10, WrapMode::Once);
    swing->curve("Arm", ClipProperty::Angle, AnimationCurve::linear(0, 0, 10, 100));
    player->addClip(swing);
    player->play("Swing");
    step(60);
    float kept = player->state("Swing")->time;
    player->setEnabled(false);
    arm->transform().setLocalAngle(-1);
    step(60);
    EXPECT_EQ(player->state("Swing")->time, kept);
    EXPECT_EQ(armAngle(), -1);
    player->setEnabled(true);
    step();
    EXPECT_GT(armAngle(), 10);
}

// Setting the default clip does not play it yet. That happens when the component starts, which is
// in the first step.
TEST_F(ClipPlayerTest, DefaultClipPlaysAutomaticallyAtStart) {
    player->setDefaultClip(clip("Idle", 1, WrapMode::Loop));
    EXPECT_FALSE(player->isPlaying("Idle"));
    step();
    EXPECT_TRUE(player->isPlaying("Idle"));
}

// The 120 frames last 2 s, four passes of the 0.5 s clip. Looping, the event at 0.25 s fires at
// 0.25, 0.75, 1.25 and 1.75 s. In ping-pong it lies in the middle of each forward and each
// backward pass, which also makes four. Events exactly at 0 and at the end must be neither lost
// nor doubled.
TEST_F(ClipPlayerTest, EventsFireOncePerPassOnEveryReceiver) {
    struct Case {
        const char* what;
        WrapMode wrap;
        float eventTime;
        int frames;
        int expected;
    };
    const Case cases[] = {
        {"once: a single pass", WrapMode::Once, 0.25f, 120, 1},
        {"once: an event at 0 fires on the first step", WrapMode::Once, 0, 120, 1},
        {"once: an event at the end fires", WrapMode::Once, 0.5f, 120, 1},
        {"loop: every pass", WrapMode::Loop, 0.25f, 120, 4},
        {"ping-pong: both directions", WrapMode::PingPong, 0.25f, 120, 4},
        {"clamp: once, then held", WrapMode::Clamp, 0.25f, 120, 1},
    };
    Recorder& second = root->add<Recorder>();
    for (const auto& c : cases) {
        recorder->calls.clear();
        second.calls.clear();
        auto beat = clip("Beat", 0.5f, c.wrap);
        beat->event(c.eventTime, "hit", 7);
        // Every case uses the name "Beat", so each new clip replaces the state of the case before.
        // The stop after the steps lets the next play begin from the start.
        player->addClip(beat);
        player->play("Beat");
        step(c.frames);
        player->stop();
        EXPECT_EQ(recorder->count("hit:7"), c.expected) << c.what;
        EXPECT_EQ(second.count("hit:7"), c.expected) << c.what;
    }
}

// Neither pause moves the clip, so its time is still 0 when both speed and time scale are 1. The
// last 30 frames then cover 0.5 s and pass the event at 0.25 s once.
TEST_F(ClipPlayerTest, NoEventsAtSpeedZeroOrTimeScaleZero) {
    auto beat = clip("Beat", 0.5f, WrapMode::Loop);
    beat->event(0.25f, "mark");
    player->addClip(beat).speed = 0;
    player->play("Beat");
    step(60);
    EXPECT_TRUE(recorder->calls.empty());
    player->state("Beat")->speed = 1;
    Time::setTimeScale(0);
    step(60);
    EXPECT_TRUE(recorder->calls.empty());
    Time::setTimeScale(1);
    step(30);
    EXPECT_EQ(recorder->count("mark"), 1);
}

TEST_F(ClipPlayerTest, EventWithoutReceiverLogsAnError) {
    auto beat = clip("Beat", 0.5f, WrapMode::Once);
    beat->event(0.1f, "nobodyHasThis");
    player->addClip(beat);
    player->play("Beat");
    // The capture has to exist before the frames run, as the error is logged when the event fires
    // at 0.1 s and not when the clip is added or played.
    log::Capture capture;
    step(30);
    EXPECT_TRUE(capture.hasError("nobodyHasThis"));
}

namespace {
// Stands in for an image: colour and sprite reached only through the animation interfaces.
class Picture : public Cloneable<Picture>, public Tintable, public SpriteSwappable {
public:
    // Starting from white, red stays 1 unless a clip writes more than the alpha.
    Color paint = Color::white();
    std::string sprite;
    Color color() const override { return paint; }
    void setColor(Color c) override { paint = c; }
    void setSpriteByName(std::string_view name) override { sprite = name; }
};
}  // namespace

// After 15 frames, 0.25 s, the x from -100 to 0 stands at -75 and the alpha at 0.25. The Active
// curve is still 1, since it falls to 0 only between 0.49 and 0.5 s, and the second sprite key at
// 0.75 s is not reached. The next 46 frames make 61, one past the end.
TEST_F(ClipPlayerTest, DrivesRectColourActiveAndSpriteProperties) {
    GameObject& panel = make("Panel", root, true);
    Picture& picture = panel.add<Picture>();
    auto show = clip("Show", 1, WrapMode::Once);
    show->curve("Panel", ClipProperty::AnchoredX, AnimationCurve::linear(0, -100, 1, 0))
        .curve("Panel", ClipProperty::SizeDeltaY, AnimationCurve::constant(40))
        .curve("Panel", ClipProperty::ColorA, AnimationCurve::linear(0, 0, 1, 1))
        .curve("Arm", ClipProperty::Active, AnimationCurve({{0, 1, 0, 0}, {0.49f, 1, 0, 0}, {0.5f, 0, 0, 0}}))
        .sprites("Panel", {{0, "Chest 1"}, {0.75f, "Chest 1 Open"}});
    player->addClip(show);
    player->play("Show");
    step(15);
    EXPECT_NEAR(panel.rectTransform()->anchoredPosition().x, -75, 1e-3f);
    EXPECT_EQ(panel.rectTransform()->sizeDelta().y, 40);
    EXPECT_NEAR(picture.paint.a, 0.25f, 1e-4f);
    EXPECT_EQ(picture.paint.r, 1);
    EXPECT_TRUE(arm->activeSelf());
    EXPECT_EQ(picture.sprite, "Chest 1");
    step(46);  // past the end: exactly the last keys
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_EQ(picture.sprite, "Chest 1 Open");
    EXPECT_EQ(picture.paint.a, 1);
}

TEST_F(ClipPlayerTest, ColourCurvesReachImagesTextsAndSprites) {
    // The real renderers, not stand-ins: a fade clip over a picture, a caption and a world sprite.
    GameObject& panel = make("Panel", root, true);
    auto& picture = panel.add<Image>();
    picture.setColor({0.2f, 0.4f, 0.6f, 1});
    auto& caption = make("Caption", &panel, true).add<Text>();
    auto& sprite = make("Sprite", root).add<SpriteRenderer>();
    auto fade = clip("Fade", 1, WrapMode::Once);
    // Each renderer sits on an object of its own, so each needs its own path. The caption is a
    // child of the panel and is therefore named "Panel/Caption".
    for (const char* path : {"Panel", "Panel/Caption", "Sprite"})
        fade->curve(path, ClipProperty::ColorA, AnimationCurve::linear(0, 0, 1, 1));
    player->addClip(fade);
    player->play("Fade");
    step(30);
    for (Color c : {picture.color(), caption.color(), sprite.color()}) EXPECT_NEAR(c.a, 0.5f, 0.02f);
    EXPECT_EQ(picture.color().r, 0.2f) << "only the alpha moves";
    // A button's state tint is its own: the clip leaves it alone.
    EXPECT_EQ(picture.tint(), Color::white());
    step(40);
    for (Color c : {picture.color(), caption.color(), sprite.color()}) EXPECT_EQ(c.a, 1);
}
