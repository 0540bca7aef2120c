// Lifecycle order, activation, deferred destruction and handles, on the real engine.
#include <string>
#include <vector>

#include "support/EngineTest.hpp"

using namespace eng;

namespace {

// All recorders in this file write to this one list, so it shows the order of hooks across objects
// as well as within one. SetUp empties it, since it outlives the single test.
std::vector<std::string> calls;

// Records every lifecycle call as "name:hook".
class Recorder : public Cloneable<Recorder> {
public:
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    void awake() override { calls.push_back(tag + ":awake"); }
    void onEnable() override { calls.push_back(tag + ":enable"); }
    void start() override { calls.push_back(tag + ":start"); }
    void update() override { calls.push_back(tag + ":update"); }
    void lateUpdate() override { calls.push_back(tag + ":late"); }
    void onDisable() override { calls.push_back(tag + ":disable"); }
    void onDestroy() override { calls.push_back(tag + ":destroy"); }
};

// The tag goes in through the constructor: an active object wakes the component inside add.
Recorder& addRecorder(GameObject& o, std::string tag) { return o.add<Recorder>(std::move(tag)); }

using Calls = std::vector<std::string>;

class ObjectModelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

}  // namespace

// Awake and enable run inside add, before it returns. Start waits for the next frame, where it
// comes ahead of that frame's first update.
TEST_F(ObjectModelTest, ActiveObjectWakesAtOnceAndStartsAtTheNextFlush) {
    GameObject& o = make("o");
    addRecorder(o, "a");
    EXPECT_EQ(calls, (Calls{"a:awake", "a:enable"}));
    step();
    EXPECT_EQ(calls, (Calls{"a:awake", "a:enable", "a:start", "a:update", "a:late"}));
}

// Adding to an inactive object calls nothing, not even awake, however many frames pass. The first
// activation makes up for it at once; later ones repeat the enable alone.
TEST_F(ObjectModelTest, InactiveObjectWaitsForActivation) {
    GameObject& o = make("o");
    o.setActive(false);
    addRecorder(o, "a");
    step(2);
    EXPECT_TRUE(calls.empty());
    o.setActive(true);
    EXPECT_EQ(calls, (Calls{"a:awake", "a:enable"}));
    step();
    EXPECT_EQ(calls.back(), "a:late");
    calls.clear();
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(calls, (Calls{"a:disable", "a:enable"}));  // awake and start never again
}

// Awake depends on the object being active, not on the component being enabled, so it runs here
// while enable and start are held back. Enabling the component later brings those two in the usual
// order.
TEST_F(ObjectModelTest, DisabledComponentPostponesStartUntilEnabled) {
    GameObject& o = make("o");
    o.setActive(false);
    auto& r = addRecorder(o, "a");
    r.setEnabled(false);
    o.setActive(true);
    step();
    EXPECT_EQ(calls, (Calls{"a:awake"}));
    r.setEnabled(true);
    step();
    EXPECT_EQ(calls, (Calls{"a:awake", "a:enable", "a:start", "a:update", "a:late"}));
}

namespace {
// Creates a child with a recorder during its first update.
class Spawner : public Cloneable<Spawner> {
public:
    bool spawned = false;
    void update() override {
        // Without the flag a further child would be created in each frame.
        if (spawned) return;
        spawned = true;
        addRecorder(gameObject().addChild("child"), "c");
        calls.push_back("spawned");
    }
};
}  // namespace

// The child wakes inside the spawner's update, which is why its awake and enable come before
// "spawned". It gets no start, update or late update in the frame that created it; all three
// follow in the next.
TEST_F(ObjectModelTest, ComponentCreatedInUpdateStartsNextFrame) {
    make("s").add<Spawner>();
    step();
    EXPECT_EQ(calls, (Calls{"c:awake", "c:enable", "spawned"}));
    calls.clear();
    step();
    EXPECT_EQ(calls, (Calls{"c:start", "c:update", "c:late"}));
}

namespace {
class SelfDestroyInStart : public Cloneable<SelfDestroyInStart> {
public:
    void start() override { destroy(gameObject()); }
};
class SelfDestroyInAwake : public Cloneable<SelfDestroyInAwake> {
public:
    // This destroys the component and not its object, so the object lives on with its transform.
    void awake() override { destroy(this); }
    void onEnable() override { calls.push_back("enable-after-destroy"); }
};
}  // namespace

// The request comes while starts are being run, and the recorder behind it in the order no longer
// gets its own. It was already enabled, though, so it is still owed a disable before its destroy.
TEST_F(ObjectModelTest, DestroyedDuringStartGetsOnlyItsPairedDisableAndDestroy) {
    GameObject& o = make("o");
    o.add<SelfDestroyInStart>();
    addRecorder(o, "a");  // added after, so its start comes after the destroy request
    Ref<GameObject> handle(o);
    step();
    EXPECT_EQ(calls, (Calls{"a:awake", "a:enable", "a:disable", "a:destroy"}));
    EXPECT_FALSE(handle);
}

// A component destroyed in its own awake was never enabled, so the onEnable that would normally
// follow inside add must not come.
TEST_F(ObjectModelTest, DestroyedInAwakeNeverEnables) {
    GameObject& o = make("o");
    o.add<SelfDestroyInAwake>();
    step();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(o.components().size(), 1u);  // only the transform is left
}

// The request marks the whole subtree at once, but the hooks and the removal wait for the sweep in
// the next step. There all disables run before the first destroy, with the parent ahead of its
// child.
TEST_F(ObjectModelTest, DestructionIsDeferredToTheSweepAndHandlesTurnNull) {
    GameObject& o = make("o");
    GameObject& child = o.addChild("child");
    addRecorder(o, "p");
    addRecorder(child, "c");
    step();
    Ref<GameObject> parentRef(o), childRef(child);
    Ref<Recorder> recRef(child.get<Recorder>());
    calls.clear();
    destroy(o);
    destroy(o);  // idempotent
    EXPECT_TRUE(parentRef.alive());
    EXPECT_TRUE(parentRef.pendingDestroy());
    EXPECT_TRUE(childRef.pendingDestroy());
    EXPECT_EQ(findInScene("o"), &o);  // still findable until the sweep
    step();
    EXPECT_EQ(calls, (Calls{"p:disable", "c:disable", "p:destroy", "c:destroy"}));  // no updates after the request
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    // A handle whose object is gone converts to false, yet still reports that it was set, which
    // tells it from one that never pointed at anything.
    EXPECT_TRUE(parentRef.isSet());
    destroy(nullptr);
}

// The delay of 0.5 s is 30 frames, so the object is still there after 29. The 120 frames at time
// scale 0 add nothing to the delay, and the next two frames complete it.
TEST_F(ObjectModelTest, DelayedDestroyRunsOnGameTime) {
    GameObject& o = make("o");
    Ref<GameObject> ref(o);
    destroy(o, 0.5f);
    step(29);
    EXPECT_TRUE(ref.usable());
    Time::setTimeScale(0);
    step(120);
    EXPECT_TRUE(ref.usable());
    Time::setTimeScale(1);
    step(2);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModelTest, DestroyingAComponentLeavesTheObject) {
    GameObject& o = make("o");
    auto& r = addRecorder(o, "a");
    step();
    calls.clear();
    destroy(&r);
    step();
    EXPECT_EQ(calls, (Calls{"a:disable", "a:destroy"}));
    EXPECT_EQ(o.get<Recorder>(), nullptr);
    EXPECT_NE(findInScene("o"), nullptr);
}

// The recorder on "b" is created first but wakes last, because its object is inactive at that
// point. Creation decides the order, not waking. All updates also finish before the first late
// update.
TEST_F(ObjectModelTest, UpdatesRunInCreationOrder) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    b.setActive(false);
    addRecorder(b, "b");  // created first, wakes later
    addRecorder(a, "a");
    b.setActive(true);
    step();
    calls.clear();
    step();
    EXPECT_EQ(calls, (Calls{"b:update", "a:update", "b:late", "a:late"}));
}

// Classes that override different hooks, one of them only by inheritance.
class LateOnly : public Cloneable<LateOnly> {
public:
    // It overrides this hook alone, so it must show up among the late updates and be missing from
    // the updates.
    void lateUpdate() override { calls.push_back("late-only:late"); }
};
// It overrides nothing itself, so its hooks are found only if those inherited from Recorder count
// as well.
class InheritsHooks : public Cloneable<InheritsHooks, Recorder> {
public:
    using Cloneable<InheritsHooks, Recorder>::Cloneable;
};

TEST_F(ObjectModelTest, EachHookReachesEveryClassThatHasItInCreationOrder) {
    GameObject& o = make("o");
    addRecorder(o, "a");
    o.add<LateOnly>();
    o.add<InheritsHooks>("c");
    step();
    calls.clear();
    step();
    EXPECT_EQ(calls, (Calls{"a:update", "c:update", "a:late", "late-only:late", "c:late"}));
}

// Lookups starting from an object take a path relative to it, while findInScene accepts a path
// from a root or a bare name. Scene-wide searches skip what is inactive unless told otherwise, and
// an inactive parent hides its children too: switching off the panel hides the button, though the
// button's own switch is untouched.
TEST_F(ObjectModelTest, FindingFollowsHierarchyAndActivation) {
    GameObject& root = make("Root");
    GameObject& panel = root.addChild("Panel");
    GameObject& button = panel.addChild("Button");
    button.setTag("Shield");
    addRecorder(button, "b");
    addRecorder(root, "r");
    EXPECT_EQ(root.find("Panel/Button"), &button);
    EXPECT_EQ(root.find(""), &root);
    EXPECT_EQ(root.find("Panel/Missing"), nullptr);
    EXPECT_EQ(findInScene("Root/Panel/Button"), &button);
    EXPECT_EQ(findInScene("Button"), &button);
    EXPECT_EQ(findWithTag("Shield"), &button);
    EXPECT_FALSE(button.compareTag(""));
    EXPECT_EQ(findAll<Recorder>().size(), 2u);
    // The button's recorder was added before the root's, so it comes first although its object
    // lies deeper in the tree.
    EXPECT_EQ(findFirst<Recorder>()->tag, "b");  // creation order
    EXPECT_EQ(button.selfOrAncestors<Recorder>()->tag, "b");
    // This search starts at the parent, so it passes over the button's own recorder, which
    // selfOrAncestors returns.
    EXPECT_EQ(button.inAncestors<Recorder>()->tag, "r");
    EXPECT_EQ(root.descendants<Recorder>().size(), 1u);

    panel.setActive(false);
    EXPECT_EQ(findInScene("Button"), nullptr);
    EXPECT_EQ(findWithTag("Shield"), nullptr);
    EXPECT_EQ(findAll<Recorder>().size(), 1u);
    EXPECT_EQ(findAll<Recorder>(true).size(), 2u);
    EXPECT_EQ(root.find("Panel/Button"), &button);  // paths see inactive objects
    EXPECT_EQ(root.selfOrDescendants<Recorder>().size(), 1u);
    EXPECT_EQ(root.selfOrDescendants<Recorder>(true).size(), 2u);
}

// A second interface next to the component base, so that casts to it land at an offset.
class Tagged {
public:
    virtual ~Tagged() = default;
    virtual std::string label() const = 0;
};
// The Tagged part lies at a different address from the component part. A lookup by Tagged has to
// return a properly converted pointer, which is why the test compares with a static_cast and calls
// label through the result.
class TaggedRecorder : public Cloneable<TaggedRecorder, Recorder>, public Tagged {
public:
    using Cloneable<TaggedRecorder, Recorder>::Cloneable;
    std::string label() const override { return "tagged " + tag; }
};

// The same questions are asked again after each change, so a list kept from an earlier answer
// would show up as a wrong count. The TaggedRecorder counts as a Recorder, as itself and as a
// Tagged, and all three lookups have to follow it.
TEST_F(ObjectModelTest, LookupsFollowAddsDestroysAndReactivationFrameByFrame) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    addRecorder(a, "a1");
    EXPECT_EQ(findAll<Recorder>().size(), 1u);
    // Asking before any component of this class exists matters: the empty answer must not stick
    // once one is added.
    EXPECT_EQ(findFirst<TaggedRecorder>(), nullptr);
    auto& tagged = b.add<TaggedRecorder>("b1");
    step();
    // A later add shows at once, in creation order, under its own class and every base it has.
    ASSERT_EQ(findAll<Recorder>().size(), 2u);
    EXPECT_EQ(findAll<Recorder>()[1], &tagged);
    EXPECT_EQ(findFirst<TaggedRecorder>(), &tagged);
    ASSERT_EQ(findAll<Tagged>().size(), 1u);
    EXPECT_EQ(findAll<Tagged>()[0]->label(), "tagged b1");
    EXPECT_EQ(b.get<Tagged>(), static_cast<Tagged*>(&tagged));
    EXPECT_EQ(a.get<Tagged>(), nullptr);  // the same lookup on another class answers for that class

    b.setActive(false);
    EXPECT_EQ(findFirst<Tagged>(), nullptr);
    step();
    b.setActive(true);
    EXPECT_EQ(findFirst<Tagged>(), static_cast<Tagged*>(&tagged));

    destroy(tagged);
    EXPECT_EQ(findAll<Recorder>().size(), 2u);  // readable until the sweep
    step();
    EXPECT_EQ(findAll<Recorder>().size(), 1u);
    EXPECT_EQ(findFirst<Tagged>(), nullptr);
    auto& again = b.add<TaggedRecorder>("b2");
    EXPECT_EQ(findAll<Recorder>().back(), &again);
    // The destroyed component was swept in the step before, so just the new one is counted.
    EXPECT_EQ(countLive<Tagged>(), 1);
}

// Per-type lookups are kept until a component of their type comes or goes; a class first asked
// for after its components woke, or woken after lists of other types were kept, is followed too.
class AskedLate : public Cloneable<AskedLate> {};

// AskedLate is first looked up after its component has woken and a list of recorders has been
// kept. From then on, adding, switching off an ancestor, switching it on again and destroying must
// each change the AskedLate list and leave the recorder list at one.
TEST_F(ObjectModelTest, ALookupFirstAskedForLateFollowsEveryLaterChange) {
    GameObject& a = make("a");
    AskedLate& first = a.add<AskedLate>();
    addRecorder(a, "r");
    EXPECT_EQ(findAll<Recorder>().size(), 1u);
    step();
    EXPECT_EQ(findAll<AskedLate>(), std::vector<AskedLate*>{&first});

    GameObject& b = make("b");
    // The component sits one level below "b", so switching "b" off reaches it through the
    // hierarchy and not through its own object's switch.
    GameObject& inner = b.addChild("inner");
    AskedLate& second = inner.add<AskedLate>();
    EXPECT_EQ(findAll<AskedLate>(), (std::vector<AskedLate*>{&first, &second}));
    EXPECT_EQ(findAll<Recorder>().size(), 1u);
    b.setActive(false);  // an ancestor of its object
    EXPECT_EQ(findAll<AskedLate>(), std::vector<AskedLate*>{&first});
    b.setActive(true);
    destroy(first);
    step();
    EXPECT_EQ(findAll<AskedLate>(), std::vector<AskedLate*>{&second});
    EXPECT_EQ(findAll<Recorder>().size(), 1u);
}

// A component's class is recognised for good the first time it is asked: also when that first
// question comes as its component is destroyed (by then it no longer tells its own class), as for
// a component asked for only while its object was inactive.
class FirstAskedDying : public Cloneable<FirstAskedDying> {};

TEST_F(ObjectModelTest, AClassFirstAskedForAsItsComponentDiesIsStillRecognised) {
    GameObject& a = make("a");
    a.add<FirstAskedDying>();
    a.setActive(false);
    // This is the first lookup of the class, and it finds nothing because the object is inactive.
    // No live component has been matched against the class by the time the only one is destroyed.
    EXPECT_TRUE(findAll<FirstAskedDying>().empty());
    destroy(a);
    step();
    GameObject& b = make("b");
    FirstAskedDying& again = b.add<FirstAskedDying>();
    EXPECT_EQ(b.get<FirstAskedDying>(), &again);
    EXPECT_EQ(findAll<FirstAskedDying>(), std::vector<FirstAskedDying*>{&again});
}

// The children begin as a, b, c. Moving a to the end gives b, c, a, and putting c at index 0 gives
// c, b, a.
TEST_F(ObjectModelTest, SiblingOrderAndReparenting) {
    GameObject& root = make("root");
    GameObject& a = root.addChild("a");
    GameObject& b = root.addChild("b");
    GameObject& c = root.addChild("c");
    a.setAsLastSibling();
    EXPECT_EQ(root.childAt(0), &b);
    EXPECT_EQ(root.childAt(2), &a);
    EXPECT_EQ(a.siblingIndex(), 2);
    c.setSiblingIndex(0);
    EXPECT_EQ(root.childAt(0), &c);

    // The child's local point (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20)
    // and moved by (100, 50), which puts it at (100, 70) in the world.
    root.transform().setLocalPose({100, 50, 0}, 90, {2, 2});
    b.transform().setLocalPosition({10, 0, 0});
    Vec3 world = b.transform().position();
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 70, 1e-3);
    // With true the world pose is kept, so the parent's angle of 90 and scale of 2 pass into the
    // child's own values.
    b.setParent(nullptr, true);
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_NEAR(b.transform().position().x, 100, 1e-3);
    EXPECT_NEAR(b.transform().position().y, 70, 1e-3);
    EXPECT_NEAR(b.transform().angle(), 90, 1e-3);
    EXPECT_NEAR(b.transform().lossyScale().x, 2, 1e-4);

    // With false the local values are taken over unchanged, so the object moves in the world:
    // local (100, 70) under this root lands at (-40, 250).
    b.setParent(&root, false);  // local values stay
    EXPECT_NEAR(b.transform().localPosition().x, 100, 1e-3);
}

// Mirroring swaps the sense of rotation, so the child's 30 degrees cannot simply be carried over.
// The same matrix without the parent is a turn of -30 degrees with x scale -1 at (-20, 5). All six
// matrix entries are compared, since a lost mirror could leave the position right.
TEST_F(ObjectModelTest, MirroredParentKeepsExactWorldMatrixOnReparent) {
    GameObject& root = make("root");
    root.transform().setLocalScale({-1, 1});
    GameObject& child = root.addChild("child");
    child.transform().setLocalPose({20, 5, 0}, 30, {1, 1});
    Affine2 before = child.transform().localToWorld();
    child.setParent(nullptr);
    Affine2 after = child.transform().localToWorld();
    for (auto [x, y] : {std::pair{before.a, after.a}, {before.b, after.b}, {before.c, after.c},
                        {before.d, after.d}, {before.tx, after.tx}, {before.ty, after.ty}})
        EXPECT_NEAR(x, y, 1e-4);
    EXPECT_LT(child.transform().lossyScale().x, 0);
}

namespace {
// Notes, in its awake, whether its child is already active.
class ChildSeer : public Cloneable<ChildSeer> {
public:
    void awake() override {
        GameObject* c = gameObject().child("child");
        // The null check makes a missing child count as inactive, so a copy that lost its child
        // would fail the test instead of crashing.
        calls.push_back(c && c->activeInHierarchy() ? "child-active" : "child-inactive");
    }
};
}  // namespace

// The whole subtree has to be marked active before the first awake runs, or the parent would see
// its child still off. It is checked for setActive and for instantiate, whose copy of an active
// object wakes before the call returns; no step is needed for either entry.
TEST_F(ObjectModelTest, AwakeSeesTheWholeActivatedSubtreeActive) {
    GameObject& o = make("o");
    o.setActive(false);
    o.addChild("child");
    o.add<ChildSeer>();
    o.setActive(true);
    GameObject& copy = instantiate(o);
    (void)copy;
    EXPECT_EQ(calls, (Calls{"child-active", "child-active"}));
}
