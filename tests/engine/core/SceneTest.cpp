// Scene loads at the frame's end, persistence across loads, quitting.
#include "engine/core/App.hpp"
#include "support/EngineTest.hpp"

using namespace eng;

namespace {

// Checks when scene changes happen by recording lifecycle calls as "name:event" strings in this
// shared list and comparing their order. Marker writes its awake, start and destroy; Loader writes
// after asking for a load. loadScene takes a builder function, makes its scene the active one and
// returns the name that Scenes::load accepts later. The list outlives each test, so it is cleared
// in SetUp and again wherever a test wants to ignore its own preparation.
std::vector<std::string> trace;

class Marker : public Cloneable<Marker> {
public:
    explicit Marker(std::string n = "") : name(std::move(n)) {}
    std::string name;
    void awake() override { trace.push_back(name + ":awake"); }
    void start() override { trace.push_back(name + ":start"); }
    void onDestroy() override { trace.push_back(name + ":destroy"); }
};

// Asks for a load during update and notes that code after the call still runs.
class Loader : public Cloneable<Loader> {
public:
    std::string target;
    bool done = false;
    void update() override {
        if (done) return;
        // Set before the request, so a further update cannot ask for the load a second time.
        done = true;
        Scenes::load(target);
        trace.push_back("after-load-call");
    }
};

class SceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trace.clear();
    }
};

}  // namespace

TEST_F(SceneTest, LoadTakesEffectAtTheFrameEndAndWakesEverythingBeforeAnyStart) {
    std::string second = loadScene([](Scene& s) {
        s.create("x").add<Marker>("x");
        s.create("y").add<Marker>("y");
    });
    // Captures the name by value because the builder is kept with the scene and can run again on a
    // reload.
    std::string first = loadScene([second](Scene& s) { s.create("loader").add<Loader>().target = second; });
    EXPECT_EQ(Scenes::activeSceneName(), first);
    // Drops what was recorded when the second scene was first built, leaving just the events of
    // the coming frame.
    trace.clear();
    step();
    EXPECT_EQ(Scenes::activeSceneName(), second);
    EXPECT_EQ(trace, (std::vector<std::string>{"after-load-call", "x:awake", "y:awake"}));
    step();
    EXPECT_EQ(trace.back(), "y:start");
    EXPECT_EQ(findInScene("loader"), nullptr);
}

TEST_F(SceneTest, PersistentRootsSurviveLoadsOthersDie) {
    std::string a = loadScene([](Scene& s) {
        GameObject& keep = s.create("music");
        keep.add<Marker>("music");
        s.create("local").add<Marker>("local");
    });
    GameObject* music = findInScene("music");
    ASSERT_NE(music, nullptr);
    keepAcrossLoads(*music);
    log::Capture capture;
    // A child cannot be kept by itself: the request is refused with an error that mentions the
    // root.
    keepAcrossLoads(music->addChild("child"));
    EXPECT_TRUE(capture.hasError("root"));

    Scenes::reload();
    step();
    EXPECT_NE(findInScene("music"), nullptr);
    EXPECT_NE(findInScene("local"), nullptr);  // the reloaded scene's fresh copy
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "local:destroy"), 1);
    // The builder also makes a new "music" on reload, so finding that name is not enough; the
    // missing destroy entry shows that the first one lived on.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "music:destroy"), 0);
    EXPECT_EQ(Scenes::activeSceneName(), a);
}

TEST_F(SceneTest, LastRequestOfAFrameWinsAndUnknownNamesAreRefused) {
    std::string a = loadScene([](Scene&) {});
    std::string b = loadScene([](Scene&) {});
    log::Capture capture;
    Scenes::load("No Such Scene");
    EXPECT_TRUE(capture.hasError("No Such Scene"));
    Scenes::load(a);
    Scenes::load(b);
    step();
    EXPECT_EQ(Scenes::activeSceneName(), b);
}

TEST_F(SceneTest, QuitDropsAPendingLoadAndTearsObjectsDown) {
    std::string a = loadScene([](Scene& s) { s.create("x").add<Marker>("x"); });
    std::string b = loadScene([](Scene& s) { s.create("y").add<Marker>("y"); });
    trace.clear();
    Scenes::load(a);
    App::quit();
    step();
    EXPECT_TRUE(engine().quitRequested());
    // y was awake but not yet started, so its first frame runs start before quitting destroys it
    // within the same step.
    EXPECT_EQ(trace, (std::vector<std::string>{"y:start", "y:destroy"}));  // and no "x:awake"
    EXPECT_EQ(Scenes::activeSceneName(), b);
}
