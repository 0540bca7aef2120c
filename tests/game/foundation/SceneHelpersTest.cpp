// Scene-tree lookups, cloning with layout, copying a component's settings into another, the
// lifecycle relay and the contact filter.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Handlers.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/CountdownController.hpp"
#include "game/foundation/util/BlankBehaviour.hpp"
#include "game/foundation/util/ComponentCallbackFunction.hpp"
#include "game/foundation/util/Destroyer.hpp"
#include "game/foundation/util/FuncGO.hpp"
#include "game/foundation/util/FuncIns.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "support/EngineTest.hpp"

namespace {

using game::UniGOFunc;

// Builds small object trees and checks the helpers that search, clone, copy and filter them, and
// the components that relay or trigger object lifecycle events. The three component types here
// exist only as test subjects: one is searched for, one carries filter settings, and one records
// how a copy reaches it. Lifecycle changes and destruction are checked after at least one step,
// since they take effect as frames run. Several tests reuse one object through a series of cases,
// so the order of their lines matters.
class Marker : public eng::Cloneable<Marker> {};

/// A filter to fill per case (the relays derive from the same base).
class Filter : public eng::Cloneable<Filter, game::ColliderCallbackInterface> {};

/// A component with a property: a copy writes it through the setter.
class Dial : public eng::Cloneable<Dial> {
public:
    int turns = 0;
    // Counts setter calls. It is left out of copyableFields, so a copy must not touch it, and the
    // count tells a copy made through the setter from a direct write.
    int writes = 0;
    float angle() const { return angle_; }
    void setAngle(float a) {
        angle_ = a;
        ++writes;
    }
    // Lists what a copy carries over: a plain member pointer is assigned directly, while a getter
    // and setter pair is read from the source and written through the target's setter.
    static constexpr auto copyableFields() {
        return std::tuple{&Dial::turns, game::CopyableProperty{&Dial::angle, &Dial::setAngle}};
    }

private:
    float angle_ = 0;
};

class SceneHelpersTest : public testing_support::EngineTest {};

TEST_F(SceneHelpersTest, ParentLookupsStartAboveOrAtTheTransform) {
    eng::GameObject& root = make("root");
    root.add<Marker>();
    eng::GameObject& mid = root.addChild("mid");
    mid.add<Marker>();
    eng::GameObject& leaf = mid.addChild("leaf");
    leaf.add<Marker>();

    // The leaf carries a Marker too, yet the answer is mid, because the search begins one level
    // up.
    EXPECT_EQ(&UniGOFunc::getParent<Marker>(leaf.transform()), &mid.transform());  // itself never tested
    EXPECT_EQ(&UniGOFunc::getParent<Marker>(root.transform()), &root.transform());  // none: itself
    // This list begins with the starting transform and leaves out the root, although the root is
    // marked; the FuncGO list below runs all the way up. Started at the root, it still returns the
    // root itself.
    EXPECT_EQ(UniGOFunc::getParents<Marker>(leaf.transform()),
              (std::vector<eng::Transform*>{&leaf.transform(), &mid.transform()}));
    EXPECT_EQ(game::FuncGO::getParents(leaf.transform()),
              (std::vector<eng::Transform*>{&leaf.transform(), &mid.transform(), &root.transform()}));
    EXPECT_EQ(UniGOFunc::getParents<Marker>(root.transform()), (std::vector<eng::Transform*>{&root.transform()}));
}

TEST_F(SceneHelpersTest, AllChildrenBreadthFirstInactiveIncluded) {
    eng::GameObject& root = make("root");
    eng::GameObject& a = root.addChild("a");
    eng::GameObject& b = root.addChild("b");
    eng::GameObject& a1 = a.addChild("a1");
    eng::GameObject& b1 = b.addChild("b1");
    b.setActive(false);
    // Whole levels come in turn: going depth first would put a1 before b. The inactive b and its
    // child are listed, and the root is not.
    EXPECT_EQ(UniGOFunc::getAllChildren(root), (std::vector<eng::GameObject*>{&a, &b, &a1, &b1}));
    EXPECT_TRUE(UniGOFunc::getAllChildren(a1).empty());
}

TEST_F(SceneHelpersTest, CloneUnderAParentKeepsTheSourceLayout) {
    eng::GameObject& canvas = make("canvas", nullptr, true);
    canvas.rectTransform()->setSizeDelta({1280, 720});
    eng::GameObject& panel = make("panel", &canvas, true);
    eng::RectTransform& src = *panel.rectTransform();
    src.setAnchors({0, 0}, {1, 0.5f});
    src.setPivot({0, 1});
    // The anchors span 1280 by 360 of the canvas, so these offsets make the panel 1240 by 300:
    // 1280 - 10 - 30 and 360 - 20 - 40. With stretched anchors the size depends on the parent,
    // which is why the holder below has to match the canvas.
    src.setOffsetMin({10, 20});
    src.setOffsetMax({-30, -40});
    src.setLocalAngle(15);
    src.setLocalScale({2, -1});
    eng::GameObject& holder = make("holder", &canvas, true);
    holder.rectTransform()->setSizeDelta({1280, 720});  // same parent size: offsets and position agree
    // Offsets and local position are relative to the parent, so moving the holder must not change
    // any value compared below.
    holder.transform().setLocalPosition({300, 100, 0});

    eng::RectTransform& copy = game::FuncIns::Instantiate(src, holder.transform());
    EXPECT_EQ(copy.gameObject().parent(), &holder);
    EXPECT_EQ(copy.anchorMin(), src.anchorMin());
    EXPECT_EQ(copy.anchorMax(), src.anchorMax());
    EXPECT_EQ(copy.offsetMin(), src.offsetMin());
    EXPECT_EQ(copy.offsetMax(), src.offsetMax());
    EXPECT_EQ(copy.localPosition(), src.localPosition());
    EXPECT_EQ(copy.localAngle(), 15);
    EXPECT_EQ(copy.localScale(), (eng::Vec2{2, -1}));

    // The other overload takes a position and an angle, which replace those of the source: the
    // clone stands at 5, 6 and not at the holder's place.
    eng::Transform& placed = game::FuncIns::Instantiate(holder.transform(), {5, 6}, 30);
    EXPECT_EQ(placed.position().xy(), (eng::Vec2{5, 6}));
    EXPECT_FLOAT_EQ(placed.angle(), 30);
}

TEST_F(SceneHelpersTest, CopyComponentIntoAnExistingOneCarriesOnlyTheListedSettings) {
    loadScene([](eng::Scene&) {});
    auto& source = make("Source", nullptr, true).add<game::CountdownController>();
    source.duration = 5;
    source.useTimeScale = false;
    source.stop = true;
    eng::GameObject& target = make("Target", nullptr, true);
    // Nothing here assigns running.text; the countdown takes the Text on its own object, and the
    // copy must leave that reference alone.
    auto& ownText = target.add<eng::Text>();
    auto& running = target.add<game::CountdownController>();
    running.duration = 10;
    int finished = 0;
    running.onCountFinish.addListener([&] { ++finished; });
    step(1);
    running.resetTime(0);
    // Thirty frames at 60 a second use up about half a second, leaving roughly 9.5 of the 10. The
    // ASSERT makes sure the countdown really moved, as the copy could not otherwise be shown to
    // keep the time left.
    step(30);
    const float left = running.currentTime();
    ASSERT_LT(left, 9.6f);

    game::CountdownController& copy = game::FuncGO::CopyComponent(source, running);
    // The copy goes into the component passed in and returns that same one; no second countdown is
    // added.
    EXPECT_EQ(&copy, &running);
    EXPECT_EQ(running.duration, 5);
    EXPECT_FALSE(running.useTimeScale);
    EXPECT_TRUE(running.stop);
    // What it built up while running is its own: the time left, its text and its listeners.
    EXPECT_EQ(running.currentTime(), left);
    EXPECT_EQ(running.text.get(), &ownText);
    running.onCountFinish.raise();
    EXPECT_EQ(finished, 1);

    auto& from = make("From").add<Dial>();
    from.turns = 3;
    from.setAngle(45);
    // A value that setAngle could not have produced here: if the copy carried writes over, the
    // target would not end at 1.
    from.writes = 7;
    auto& to = make("To").add<Dial>();
    game::FuncGO::CopyComponent(from, to);
    EXPECT_EQ(to.turns, 3);
    EXPECT_EQ(to.angle(), 45);
    EXPECT_EQ(to.writes, 1) << "the property goes through its setter; unlisted fields stay";
}

TEST_F(SceneHelpersTest, BlankBehaviourRaisesItsLifecycleAndDestroysOnRequest) {
    eng::GameObject& o = make("o");
    // The object is inactive while the component is added, so the listeners are in place before it
    // wakes; on an active object the awake event would be missed.
    o.setActive(false);
    auto& blank = o.add<game::BlankBehaviour>();
    std::vector<std::string> seen;
    blank.onAwake.addListener([&] { seen.push_back("awake"); });
    blank.onEnableEvent.addListener([&] { seen.push_back("enable"); });
    blank.onStart.addListener([&] { seen.push_back("start"); });
    blank.onDisableEvent.addListener([&] { seen.push_back("disable"); });
    blank.onDestroyEvent.addListener([&] { seen.push_back("destroy"); });
    o.setActive(true);
    step();
    blank.setEnabled(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"awake", "enable", "start", "disable"}));

    eng::GameObject& victim = make("victim");
    // A std::any gives its value back only as the exact type that was put in, so the object is
    // wrapped as a Ref and not passed as a plain pointer.
    std::array<std::any, 1> arg{std::any(eng::Ref<eng::GameObject>(victim))};
    EXPECT_TRUE(eng::Handlers::call(blank, "Destroy", arg));
    step();
    EXPECT_EQ(eng::findInScene("victim"), nullptr);
    blank.setEnabled(true);
    EXPECT_TRUE(eng::Handlers::call(blank, "DestroyOwnObject"));
    step();
    // Only the last entry is compared, since enabling the component again adds events of its own
    // before the end.
    EXPECT_EQ(seen.back(), "destroy");
    EXPECT_EQ(eng::findInScene("o"), nullptr);

    eng::GameObject& doomed = make("doomed");
    EXPECT_TRUE(eng::Handlers::call(doomed.add<game::Destroyer>(), "destroy"));
    step();
    EXPECT_EQ(eng::findInScene("doomed"), nullptr);
}

TEST_F(SceneHelpersTest, ContactFilterRules) {
    // A fighter tagged Player with an untagged arm and a tagged hand, and a stranger tagged Enemy.
    eng::GameObject& fighter = make("fighter");
    fighter.setTag("Player");
    eng::GameObject& arm = fighter.addChild("arm");
    eng::GameObject& hand = arm.addChild("hand");
    hand.setTag("Hand");
    eng::GameObject& enemy = make("enemy");
    enemy.setTag("Enemy");
    eng::GameObject& blank = make("blank");
    blank.setTag("  ");
    auto& f = make("relay").add<Filter>();
    using F = game::ComponentCallbackFunction;
    // One filter serves all the cases, so every setting is emptied between them; an entry left
    // behind would change the next answer.
    auto clear = [&f] {
        f.ignoreTags.clear();
        f.acceptTags.clear();
        f.ignoreTransforms.clear();
        f.acceptTransforms.clear();
        f.affectToParent = false;
    };

    EXPECT_TRUE(F::isInvokable(f, arm.transform()));  // empty filter: everything

    // With both lists filled the ignore list decides alone: the hand's tag is in neither, and the
    // accept list by itself would refuse it.
    f.ignoreTags = {"Player"};
    f.acceptTags = {"Enemy"};
    EXPECT_TRUE(F::isInvokable(f, hand.transform()));  // a third tag passes an ignore filter
    EXPECT_FALSE(F::isInvokable(f, fighter.transform()));

    clear();
    f.acceptTags = {"Player"};
    EXPECT_FALSE(F::isInvokable(f, arm.transform()));
    // The arm has no tag of its own; with this set, the fighter above it supplies the match.
    f.affectToParent = true;
    EXPECT_TRUE(F::isInvokable(f, arm.transform()));
    EXPECT_FALSE(F::isInvokable(f, enemy.transform()));
    f.acceptTransforms = {eng::Ref<eng::Transform>(enemy.transform())};
    EXPECT_TRUE(F::isInvokable(f, enemy.transform()));  // either accept list is enough

    clear();
    f.affectToParent = true;
    f.ignoreTransforms = {eng::Ref<eng::Transform>(fighter.transform())};
    // The match is two levels up: hand, arm, then the listed fighter.
    EXPECT_FALSE(F::isInvokable(f, hand.transform()));
    EXPECT_TRUE(F::isInvokable(f, enemy.transform()));
    // The fighter is still in ignoreTransforms; the enemy is now refused by its tag, so a match in
    // either ignore list is enough.
    f.ignoreTags = {"Enemy"};
    EXPECT_FALSE(F::isInvokable(f, enemy.transform()));

    clear();
    // The object and the list hold the same two spaces and still do not match. The list counts as
    // a filter all the same, so the answer is a refusal and not the pass that an empty filter
    // gives.
    f.acceptTags = {"  "};
    EXPECT_FALSE(F::isInvokable(f, blank.transform()));  // blank tags never match
    f.acceptTags = {""};
    EXPECT_FALSE(F::isInvokable(f, arm.transform()));

    // A listed object that was destroyed no longer matches anything.
    clear();
    // The entry stays in the list after its object is gone, and the arm must still pass.
    f.ignoreTransforms = {eng::Ref<eng::Transform>(enemy.transform())};
    eng::destroy(enemy);
    step();
    EXPECT_TRUE(F::isInvokable(f, arm.transform()));
}

}  // namespace
