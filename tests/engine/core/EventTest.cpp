// Event lists: bound entries before code listeners, snapshots while raising, dead owners skipped.
#include "engine/core/Event.hpp"
#include "support/EngineTest.hpp"

using namespace eng;

namespace {

// Has one handler per kind of argument, and each logs its own prefix, so one list shows which
// handlers ran, in what order and with which value.
class Sink : public Cloneable<Sink> {
public:
    std::vector<std::string> got;
    void onText(std::string s) { got.push_back("text:" + s); }
    void onFlag(bool b) { got.push_back(b ? "flag:1" : "flag:0"); }
    void onPlain() { got.push_back("plain"); }
    void onScore(float v) { got.push_back("score:" + std::to_string(static_cast<int>(v))); }
};

// Makes the handlers known by name before the tests run, since bound entries look them up by
// string.
struct Registered {
    Registered() {
        Handlers::add<Sink>("onText", &Sink::onText);
        Handlers::add<Sink>("onFlag", &Sink::onFlag);
        Handlers::add<Sink>("onPlain", &Sink::onPlain);
        Handlers::add<Sink>("onScore", &Sink::onScore);
    }
} registered;

class EventTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(EventTest, BoundEntriesRunFirstWithTheirArgumentKinds) {
    Sink& sink = make("sink").add<Sink>();
    Event<std::string> e;
    std::vector<std::string> order;
    e.addListener([&](const std::string& s) { order.push_back("code:" + s); });
    e.bind({Ref<Component>(sink), "onText", BoundCall::Pass::EventArguments, {}});
    // A constant is passed in place of the event's own argument, so onFlag receives true although
    // the event carries a string. Nothing calls the handler without arguments.
    e.bind({Ref<Component>(sink), "onFlag", BoundCall::Pass::Constant, std::any(true)});
    e.bind({Ref<Component>(sink), "onPlain", BoundCall::Pass::Nothing, {}});
    e.bind({Ref<Component>(sink), "onScore", BoundCall::Pass::Constant, std::any(7)});  // int feeds a float
    e.raise("hi");
    EXPECT_EQ(sink.got, (std::vector<std::string>{"text:hi", "flag:1", "plain", "score:7"}));
    EXPECT_EQ(order, std::vector<std::string>{"code:hi"});
}

TEST_F(EventTest, ListenersChangedWhileRaisingFollowTheSnapshotRule) {
    Event<> e;
    std::vector<int> ran;
    // Declared ahead of the first listener, which captures it by reference and reads it when the
    // event is raised, after the token has been assigned.
    ListenerToken second;
    e.addListener([&] {
        ran.push_back(1);
        e.removeListener(second);                // not reached yet: skipped
        e.addListener([&] { ran.push_back(3); });  // runs from the next raise
    });
    second = e.addListener([&] { ran.push_back(2); });
    e.raise();
    EXPECT_EQ(ran, std::vector<int>{1});
    ran.clear();
    // Each raise adds one more listener that logs 3. This second raise runs the one added by the
    // first, while the one it adds itself has to wait.
    e.raise();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(EventTest, ReentrantRaiseAndSelfRemoval) {
    Event<int> e;
    std::vector<int> seen;
    ListenerToken self;
    // The token is captured by reference because it is assigned after the lambda is made. Raise(1)
    // nests into 2 and then 3. The listener removes itself once those calls have returned, so the
    // later raise adds nothing to the list.
    self = e.addListener([&](int n) {
        seen.push_back(n);
        if (n < 3) e.raise(n + 1);
        if (n == 1) e.removeListener(self);
    });
    e.raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    e.raise(1);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(EventTest, DeadOwnersAndTargetsAreSkipped) {
    GameObject& owner = make("owner");
    Sink& sink = make("sink").add<Sink>();
    Event<> e;
    int calls = 0;
    // Ties the listener to the owner object, so it goes when the owner is destroyed. The bound
    // entry is data of the event and stays, though its target is gone.
    e.addListener(owner, [&] { ++calls; });
    e.bind({Ref<Component>(sink), "onPlain", BoundCall::Pass::Nothing, {}});
    destroy(owner);
    destroy(sink.gameObject());
    step();
    e.raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(e.size(), 1u);  // the dead owner's listener was dropped, the data entry stays
}

TEST_F(EventTest, UnknownHandlerLogsAnError) {
    Sink& sink = make("sink").add<Sink>();
    log::Capture capture;
    Event<> e;
    e.bind({Ref<Component>(sink), "noSuchHandler", BoundCall::Pass::Nothing, {}});
    e.raise();
    EXPECT_TRUE(capture.hasError("noSuchHandler"));
    // The name resolves this time, but a string cannot feed a bool parameter, so the call is
    // reported and not made.
    e.bind({Ref<Component>(sink), "onFlag", BoundCall::Pass::Constant, std::any(std::string("x"))});
    e.raise();
    EXPECT_TRUE(capture.hasError("bad arguments"));
}
