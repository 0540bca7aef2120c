// Touches by finger id, the primary pointer and the back key, fed by a script.
#include "engine/input/Input.hpp"
#include "support/EngineTest.hpp"

using namespace eng;

namespace {

// Counts what it sees each frame.
class Watcher : public Cloneable<Watcher> {
public:
    int backs = 0, downs = 0, ups = 0;
    std::vector<TouchPhase> phases;
    void update() override {
        if (Input::backPressed()) ++backs;
        if (Input::pointerDown()) ++downs;
        if (Input::pointerUp()) ++ups;
        // Frames without a touch add nothing, so the list holds phases of listed touches and not
        // one entry per frame.
        if (auto* t = Input::touch(0)) phases.push_back(t->phase);
    }
};

class InputTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(InputTest, BackKeyIsTrueInExactlyOneFramePerPress) {
    Watcher& w = make("w").add<Watcher>();
    Watcher& w2 = make("w2").add<Watcher>();
    step();
    // The first number of each script entry is a frame counted from here. Escape counts as the
    // back key too, which makes three presses in frames 0, 3 and 6.
    play(InputScript().back(0).key(3, Key::Escape).back(6));
    step(10);
    EXPECT_EQ(w.backs, 3);
    EXPECT_EQ(w2.backs, 3);  // the same answer for every caller
}

TEST_F(InputTest, LiftedFingerStaysListedForItsFrameAndTapsEndNextFrame) {
    Watcher& w = make("w").add<Watcher>();
    step();
    // The first finger gives Began, Moved, Stationary and Ended in frames 0 to 3, and frame 4 is
    // empty. The second goes down and up within frame 5, so it shows Began there and Ended in
    // frame 6.
    play(InputScript().fingerDown(0, 7, {10, 10}).fingerMove(1, 7, {20, 10}).fingerUp(3, 7, {30, 10})
             .fingerDown(5, 8, {5, 5}).fingerUp(5, 8, {5, 5}));
    step(8);
    using P = TouchPhase;
    EXPECT_EQ(w.phases, (std::vector<P>{P::Began, P::Moved, P::Stationary, P::Ended, P::Began, P::Ended}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingerIdsAreTheLowestFreeNumbers) {
    step();
    play(InputScript().fingerDown(0, 100, {1, 1}).fingerDown(0, 200, {2, 2}).fingerUp(1, 100, {1, 1})
             .fingerDown(3, 300, {3, 3}));
    // After frames 0 and 1 the lifted finger is still listed, so both ids are taken. It is gone by
    // frame 3, so the new finger gets id 0 but comes second in the list.
    step(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    EXPECT_EQ(Input::touches()[1].fingerId, 1);
    step(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[1].fingerId, 0);  // reused after the first finger left
}

TEST_F(InputTest, MouseIsThePrimaryPointer) {
    Watcher& w = make("w").add<Watcher>();
    step();
    play(InputScript().drag(0, -1, {100, 100}, {300, 100}, 5));
    step(3);
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_GT(Input::pointerPosition().x, 100);
    step(5);
    EXPECT_EQ(w.downs, 1);
    EXPECT_EQ(w.ups, 1);
    EXPECT_FALSE(Input::pointerHeld());
    // The last position stays readable after the button is released.
    EXPECT_EQ(Input::pointerPosition().x, 300);
}
