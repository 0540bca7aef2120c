// Templates and instantiate: deep copies whose handles point inside the copy.
#include "engine/core/Event.hpp"
#include "engine/core/Resources.hpp"
#include "support/EngineTest.hpp"

using namespace eng;

namespace {

// Shows what reached one particular instance: hits adds up the event arguments, and woke tells
// whether awake ran on it.
class Target : public Cloneable<Target> {
public:
    int hits = 0;
    void hit(int n) { hits += n; }
    void awake() override { woke = true; }
    bool woke = false;
};

class Pointer : public Cloneable<Pointer> {
public:
    Ref<Target> sibling;         // inside the tree: remapped
    Ref<GameObject> childObject; // inside the tree: remapped
    Ref<Target> outside;         // outside the tree: kept
    Event<int> onFire;           // bound entries are copied and remapped, code listeners are not
};

// Bound entries name their handler by a string, so the name has to be registered before an event
// is raised. The static object below does this while the program loads.
struct Registered {
    Registered() { Handlers::add<Target>("hit", &Target::hit); }
} registered;

class CloneTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(CloneTest, HandlesInsideTheTreePointAtTheCopiesOutsideOnesStay) {
    GameObject& external = make("external");
    Target& outsideTarget = external.add<Target>();

    GameObject& source = make("source");
    Target& srcTarget = source.add<Target>();
    GameObject& srcChild = source.addChild("child");
    Pointer& p = srcChild.add<Pointer>();
    // The target sits on the parent of the object holding this handle, so remapping has to cover
    // the whole copied tree and not just the part below the handle.
    p.sibling = srcTarget;
    p.childObject = srcChild;
    p.outside = outsideTarget;
    // Names the target, the handler and what to pass. With EventArguments the raised value itself
    // goes to hit, so the constant stays empty.
    p.onFire.bind({Ref<Component>(srcTarget), "hit", BoundCall::Pass::EventArguments, {}});
    int codeCalls = 0;
    p.onFire.addListener([&](int) { ++codeCalls; });

    GameObject& copy = instantiate(source);
    EXPECT_EQ(copy.name(), "source");
    auto* cp = copy.find("child")->get<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->sibling.get(), copy.get<Target>());
    EXPECT_NE(cp->sibling.get(), &srcTarget);
    EXPECT_EQ(cp->childObject.get(), copy.find("child"));
    EXPECT_EQ(cp->outside.get(), &outsideTarget);

    // The bound entry reaches the copied target, which gets 3 hits while the source keeps 0. The
    // code listener stays behind, so its counter moves only when the source event is raised below.
    cp->onFire.raise(3);
    EXPECT_EQ(copy.get<Target>()->hits, 3);
    EXPECT_EQ(srcTarget.hits, 0);
    EXPECT_EQ(codeCalls, 0);
    p.onFire.raise(2);
    EXPECT_EQ(srcTarget.hits, 2);
    EXPECT_EQ(codeCalls, 1);
}

TEST_F(CloneTest, TemplatesNeverWakeAndInactiveCopiesWaitForActivation) {
    Resources::addTemplate("Dummy", [] {
        auto root = GameObject::createTemplate("Dummy");
        root->add<Target>();
        root->addChild("part").setActive(false);
        return root;
    });
    GameObject* t = Resources::loadTemplate("Dummy");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->get<Target>()->woke);
    // The template root was not switched off, yet it is not active in the hierarchy. Its own
    // active flag still matters, as copies take it over.
    EXPECT_FALSE(t->activeInHierarchy());
    EXPECT_EQ(findAll<Target>(true).size(), 0u);  // templates are never found

    GameObject& live = instantiate(*t, nullptr, {50, 60}, 45);
    EXPECT_TRUE(live.get<Target>()->woke);
    EXPECT_NEAR(live.transform().position().x, 50, 1e-4);
    EXPECT_NEAR(live.transform().angle(), 45, 1e-4);
    EXPECT_FALSE(live.child("part")->activeSelf());

    // A copy of a switched-off template starts switched off, so its awake waits for setActive. The
    // flag is set back at the end because the template is shared.
    t->setActive(false);
    GameObject& sleeping = instantiate(*t);
    EXPECT_FALSE(sleeping.get<Target>()->woke);
    sleeping.setActive(true);
    EXPECT_TRUE(sleeping.get<Target>()->woke);
    t->setActive(true);

    log::Capture capture;
    EXPECT_EQ(Resources::loadTemplate("Nope"), nullptr);
    EXPECT_TRUE(capture.hasError("Nope"));
}

TEST_F(CloneTest, CloneUnderAParentTakesTheWorldPoseGiven) {
    GameObject& parent = make("parent");
    parent.transform().setLocalPose({100, 0, 0}, 90, {1, 1});
    GameObject& src = make("src");
    GameObject& copy = instantiate(src, &parent, {100, 50}, 90);
    EXPECT_EQ(copy.parent(), &parent);
    // The parent stands at (100, 0) turned by 90 degrees. The wanted point (100, 50) is 50 up from
    // it, which is 50 along the parent's own x axis, and the equal angles leave a local angle of
    // 0.
    EXPECT_NEAR(copy.transform().localPosition().x, 50, 1e-3);
    EXPECT_NEAR(copy.transform().localPosition().y, 0, 1e-3);
    EXPECT_NEAR(copy.transform().localAngle(), 0, 1e-3);
}

TEST_F(CloneTest, ComponentCopiesKeepFieldsVerbatimAndWakeFresh) {
    GameObject& a = make("a");
    Target& srcTarget = a.add<Target>();
    Pointer& src = a.add<Pointer>();
    src.sibling = srcTarget;
    GameObject& b = make("b");
    auto* copy = dynamic_cast<Pointer*>(&b.addCopy(src));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sibling.get(), &srcTarget);  // no remapping outside instantiate
    EXPECT_TRUE(copy->awoken());
    b.add<Target>();
    b.add<Target>();
    // Removes both targets, but the sweep in the next step does the work. The pointer component on
    // the same object stays.
    b.destroyAll<Target>();
    step();
    EXPECT_EQ(b.get<Target>(), nullptr);
    EXPECT_NE(b.get<Pointer>(), nullptr);
}
