// The back-key stack answers each press once, by the highest order (latest among equals); the
// main-thread queue carries work from other threads and drains every frame on the persistent runner.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/foundation/scenes/EscapeDetector.hpp"
#include "game/foundation/scenes/ExecuteOnMainThreadController.hpp"
#include "game/services/facade/GlobalFunction.hpp"
#include "support/EngineTest.hpp"

namespace {

// Puts detectors into a scene, presses the back key and compares the names heard. A detector
// enters the competition when enabled and leaves it when disabled, and one press goes to one
// detector. The queue tests further down use either the shared queue, emptied by a runner object
// during a frame, or a local one drained by hand, where the return value tells how many actions
// were taken.
class BackKeyTest : public testing_support::EngineTest {
protected:
    game::EscapeDetector& detector(const char* name, int order, std::vector<std::string>& heard) {
        auto& d = make(name).add<game::EscapeDetector>();
        d.invokeOrder = order;
        // The listener keeps a reference to heard, so that list must outlive any press the
        // detector can answer; name is copied as a pointer and is meant for string literals.
        d.onEscape.addListener([&heard, name] { heard.push_back(name); });
        return d;
    }
    void press() {
        play(eng::InputScript{}.back(0));
        step(1);
    }
};

TEST_F(BackKeyTest, HighestOrderAnswersThenTheNext) {
    std::vector<std::string> heard;
    loadScene([](eng::Scene&) {});
    detector("low", 0, heard);
    auto& high = detector("high", 5, heard);
    press();
    EXPECT_EQ(heard, std::vector<std::string>{"high"});
    // Disabling the winner is enough to hand the next press to the detector below; it need not be
    // destroyed.
    high.setEnabled(false);
    press();
    EXPECT_EQ(heard, (std::vector<std::string>{"high", "low"}));
}

TEST_F(BackKeyTest, LaterEnabledWinsAmongEquals) {
    std::vector<std::string> heard;
    loadScene([](eng::Scene&) {});
    auto& first = detector("first", 3, heard);
    detector("second", 3, heard);
    // Without this pair of calls the second detector would be the latest and would answer.
    // Enabling again moves the first to the top, so creation order does not decide.
    first.setEnabled(false);
    first.setEnabled(true);  // enabled again: now the latest
    press();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST_F(BackKeyTest, HandlerChangingTheStackDoesNotAnswerTwice) {
    // A popup's detector that closes itself on the press must not let the screen's detector answer
    // the same press, whichever of the two updates first.
    for (bool popupFirst : {true, false}) {
        SCOPED_TRACE(popupFirst);
        std::vector<std::string> heard;
        loadScene([](eng::Scene&) {});
        game::EscapeDetector* popup = nullptr;
        if (popupFirst) popup = &detector("popup", 20, heard);
        detector("screen", 0, heard);
        if (!popupFirst) popup = &detector("popup", 20, heard);
        eng::Ref<game::EscapeDetector> self(popup);
        // The popup disables itself while its own event is being raised. The handle is captured by
        // value and tested, so the listener does nothing if the detector no longer exists.
        popup->onEscape.addListener([self] { if (self) self->setEnabled(false); });
        press();
        EXPECT_EQ(heard, std::vector<std::string>{"popup"});
        // The new press finds the popup gone and reaches the screen.
        press();
        EXPECT_EQ(heard, (std::vector<std::string>{"popup", "screen"}));
    }
}

class MainThreadQueueTest : public testing_support::EngineTest {};

TEST_F(MainThreadQueueTest, RunnerDrainsActionsFromOtherThreadsInOrder) {
    loadScene([](eng::Scene&) {});
    game::ExecuteOnMainThreadController::Init();
    // The repeated call must not create a second runner.
    game::ExecuteOnMainThreadController::Init();
    EXPECT_EQ(eng::countLive<game::ExecuteOnMainThreadController>(), 1);

    auto& queue = game::GlobalFunction::ExecuteOnMainThread();
    std::vector<int> ran;
    std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because a wrong implementation could run the actions on the worker while this thread
    // reads the count.
    std::atomic<int> offMain{0};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            queue.Enqueue([&, i] {
                if (std::this_thread::get_id() != mainThread) ++offMain;
                ran.push_back(i);
            });
    });
    // After the join all 100 actions are queued and no other thread is involved; the empty list
    // then shows that adding an action does not run it.
    worker.join();
    EXPECT_TRUE(ran.empty());
    // A scene load in between: the runner persists.
    loadScene([](eng::Scene&) {});
    // One frame is enough for the whole backlog, and the actions come out in the order they were
    // added.
    step(1);
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(offMain, 0);
}

TEST_F(MainThreadQueueTest, ActionsAddedDuringDrainRunInIt) {
    game::MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Enqueue([&] {
        ran.push_back("a");
        // Goes to the back of the queue, so it runs after b although it was added while a was
        // running.
        queue.Enqueue([&] { ran.push_back("nested"); });
    });
    // The exception must stay inside the drain, and the actions behind it must still run.
    queue.Enqueue([] { throw std::runtime_error("dropped"); });
    queue.Enqueue(nullptr);
    queue.Enqueue([&] { ran.push_back("b"); });
    // Five entries are taken: a, the throwing one, the null one, b and the nested one. Those that
    // leave no trace in ran are counted as well.
    EXPECT_EQ(queue.drain(), 5);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "nested"}));
    EXPECT_TRUE(queue.empty());
}

TEST_F(MainThreadQueueTest, DrainStopsAtTheCapAndGoesOnNextTime) {
    game::MainThreadQueue queue;
    // Counts actual runs, to be compared with the number drain reports.
    int count = 0;
    // An action that always adds another would otherwise hold the frame forever.
    std::function<void()> again = [&] {
        ++count;
        queue.Enqueue(again);
    };
    queue.Enqueue(again);
    EXPECT_EQ(queue.drain(), game::MainThreadQueue::drainCap);
    EXPECT_EQ(count, game::MainThreadQueue::drainCap);
    // The run that reached the cap has added one more action, which stays queued for the next
    // drain.
    EXPECT_FALSE(queue.empty());
}

}  // namespace
