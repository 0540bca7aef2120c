// Contact relays and the kill zone on real contacts (physics headless, no gravity).
#include <gtest/gtest.h>

#include "engine/core/Objects.hpp"
#include "game/foundation/util/CollisionCallback2D.hpp"
#include "game/foundation/util/CollisionEnterExitCallback2D.hpp"
#include "game/foundation/util/DestroyEverythingController.hpp"
#include "game/foundation/util/TriggerCallback2D.hpp"
#include "game/foundation/util/TriggerEnterExitCallback2D.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"

namespace {

using eng::BodyType;

// Sends balls through triggers and into solid boxes, then checks what the relays report and what
// the kill zone removes. Each test builds its scene first, adds listeners or controllers to the
// objects, and only then steps the physics, since contacts arise during stepping. Listeners write
// into locals of the test, which are compared after the last step. With no gravity a ball keeps
// its y, so objects at different heights act as separate lanes that do not disturb each other.
class ContactRelayTest : public physics_test::PhysicsTest {
protected:
    /// A ball moving +x at 300 units/s from x.
    eng::GameObject& shot(const std::string& name, float x, float y, const std::string& tag) {
        eng::GameObject& b = ball(name, {x, y}, 5, BodyType::Dynamic);
        b.setTag(tag);
        b.get<eng::Rigidbody2D>()->setVelocity({300, 0});
        return b;
    }
};

TEST_F(ContactRelayTest, TriggerRelayPassesOnlyFilteredCollidersWithItsOwnObject) {
    // The zone is tall enough to cover both lanes, y 50 and y -50, so a missing Bolt in the
    // results can come only from the tag filter.
    eng::GameObject& zone = box("Zone", {100, 0}, {40, 200}, BodyType::Static);
    zone.get<eng::BoxCollider2D>()->setTrigger(true);
    auto& relay = zone.add<game::TriggerEnterExitCallback2D>();
    relay.ignoreTags = {"Enemy"};
    auto& all = zone.add<game::TriggerCallback2D>();
    std::vector<std::string> seen;
    // The first argument is the object that carries the relay and the second is the collider that
    // came in, so the recorded text shows which is which.
    relay.onEnter.addListener([&](eng::Ref<eng::GameObject> self, eng::Ref<eng::Collider2D> other) {
        seen.push_back(self->name() + " enter " + other->gameObject().name());
    });
    relay.onExit.addListener([&](eng::Ref<eng::GameObject>, eng::Ref<eng::Collider2D> other) {
        seen.push_back("exit " + other->gameObject().name());
    });
    int stays = 0;
    all.onStay.addListener([&](eng::Ref<eng::GameObject>, eng::Ref<eng::Collider2D>) { ++stays; });
    shot("Arrow", 0, 50, "Player");
    shot("Bolt", 0, -50, "Enemy");
    step(60);
    // Comparing the whole list also proves that Bolt left no entry and that Arrow entered and left
    // just once.
    EXPECT_EQ(seen, (std::vector<std::string>{"Zone enter Arrow", "exit Arrow"}));
    EXPECT_GT(stays, 2);  // the unfiltered relay saw both balls pass through
}

TEST_F(ContactRelayTest, CollisionRelayTestsTheOtherSidesAncestorsWhenAsked) {
    eng::GameObject& fighter = make("Fighter");
    fighter.setTag("Player");
    eng::GameObject& shield = fighter.addChild("Shield");
    shield.transform().setPosition(eng::Vec2{100, 0});
    shield.add<eng::Rigidbody2D>().setBodyType(BodyType::Static);
    shield.add<eng::BoxCollider2D>().setSize({10, 40});
    box("Rock", {100, 100}, {10, 40}, BodyType::Static);

    std::vector<std::string> hits;
    // A and C fly at the untagged Shield, whose parent Fighter carries the accepted tag; B flies
    // at Rock, which has no such ancestor. A passes because it looks at parents, C fails on the
    // same target because it does not, and B shows that looking at parents does not let everything
    // through.
    for (auto [name, y, parents] : {std::tuple{"A", 0.0f, true}, {"B", 100.0f, true}, {"C", 0.0f, false}}) {
        eng::GameObject& s = shot(name, 0, y, "");
        auto& relay = s.add<game::CollisionEnterExitCallback2D>();
        relay.acceptTags = {"Player"};
        relay.affectToParent = parents;
        relay.onEnter.addListener([&hits](eng::Ref<eng::GameObject> self, eng::Collision2D c) {
            hits.push_back(self->name() + ">" + c.otherCollider->gameObject().name());
            // The shield stands still and the shot moves at +300, so the velocity of the other
            // side relative to the shot is 0 - 300 = -300.
            EXPECT_NEAR(game::UniGOFunc::collisionVelocity(c).x, -300, 1);  // the impact, as seen from the shot
        });
    }
    step(60);
    EXPECT_EQ(hits, (std::vector<std::string>{"A>Shield"}));
}

TEST_F(ContactRelayTest, KillZoneDestroysTheWholeBodyOrTheEnteringObject) {
    // Wall is solid and Pit is a trigger, so the controller is tried on both kinds of contact.
    // They sit at different heights: Body meets the wall at y 0 and Faller the pit at y 300.
    eng::GameObject& wall = box("Wall", {100, 0}, {10, 400}, BodyType::Static);
    wall.add<game::DestroyEverythingController>();
    eng::GameObject& zone = box("Pit", {100, 300}, {10, 100}, BodyType::Static);
    zone.get<eng::BoxCollider2D>()->setTrigger(true);
    zone.add<game::DestroyEverythingController>();

    eng::GameObject& body = make("Body");  // its collider sits on a child
    body.add<eng::Rigidbody2D>().setVelocity({300, 0});
    eng::GameObject& part = body.addChild("Part");
    part.add<eng::CircleCollider2D>().setRadius(5);
    eng::GameObject& faller = shot("Faller", 0, 300, "");
    step(60);
    // Objects are looked up by name because the references taken above no longer point to live
    // objects once the kill zone has acted. Finding no Body shows that the owner of the rigid body
    // went, not just the child with the collider.
    EXPECT_EQ(eng::findInScene("Body"), nullptr);
    EXPECT_EQ(eng::findInScene("Faller"), nullptr);
    EXPECT_NE(eng::findInScene("Wall"), nullptr);
    (void)faller;
}

TEST_F(ContactRelayTest, CollidersOfObjectsThemselvesOptionallyEnabledOnly) {
    eng::GameObject& a = box("a", {0, 0}, {1, 1}, BodyType::Static);
    auto& second = a.add<eng::CircleCollider2D>();
    second.setEnabled(false);
    eng::GameObject& b = a.addChild("b");
    b.add<eng::CircleCollider2D>();
    // The null entry must be skipped. Child b has a collider too but is not in the list: the
    // expected 2 is the box and the disabled circle on a, and counting children would give 3.
    std::vector<eng::GameObject*> list{&a, nullptr};
    EXPECT_EQ(game::UniGOFunc::getAllCollider2D(list, false).size(), 2u);
    EXPECT_EQ(game::UniGOFunc::getAllCollider2D(list, true).size(), 1u);
}

}  // namespace
