// Ray casts and overlap queries, and the transform sync that every query does first.
#include <functional>

#include "engine/core/Objects.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"

using namespace eng;

namespace {

class PhysicsQueries : public physics_test::PhysicsTest {
public:  // the case tables reach in
    /// Three boxes on the x axis at 100, 200 (a trigger) and 300.
    void row() {
        // The near faces lie at x 90, 190 and 290. The three differ in kind as well: a static
        // body, a trigger without a body and a dynamic circle. Creation order matters to the
        // overlap test, which expects its results in that order.
        near_ = &box("Near", {100, 0}, {20, 20}, BodyType::Static);
        middle_ = &bareBox("Middle", {200, 0}, {20, 20});
        middle_->get<Collider2D>()->setTrigger(true);
        far_ = &ball("Far", {300, 0}, 10, BodyType::Dynamic);
    }
    // Keeps the order of the hits, so comparing the result with a list checks sorting and
    // duplicates as well as membership.
    static std::vector<std::string> names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    }
    // Null until row() runs, so only tests that call it may use these.
    GameObject* near_ = nullptr;
    GameObject* middle_ = nullptr;
    GameObject* far_ = nullptr;
};

TEST_F(PhysicsQueries, RayMeetsEveryColliderOnceNearestFirstTriggersIncluded) {
    row();
    // The direction has length 2 on purpose: distances must still come out in world units, 90 to
    // the first face and not 45.
    auto hits = Physics2D::raycastAll({0, 0}, {2, 0});
    ASSERT_EQ(names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    EXPECT_NEAR(hits[0].distance, 90, 0.5);
    EXPECT_NEAR(hits[0].point.x, 90, 0.5);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-3);
    EXPECT_TRUE(hits[1].isTrigger);
    // Middle has no body of its own, so the hit reports none.
    EXPECT_EQ(hits[1].rigidbody, nullptr);
    EXPECT_EQ(hits[2].rigidbody, far_->get<Rigidbody2D>());
    EXPECT_NEAR(hits[2].distance, 290, 0.5);
    // Limited distance and layer masks cut the list.
    EXPECT_EQ(names(Physics2D::raycastAll({0, 0}, {1, 0}, 150)), (std::vector<std::string>{"Near"}));
    // The mask clears only bit 9, so moving Middle to that layer drops it from the hits and keeps
    // its neighbours.
    middle_->setLayer(9);
    EXPECT_EQ(names(Physics2D::raycastAll({0, 0}, {1, 0}, 1000, kAllLayers & ~(1u << 9))),
              (std::vector<std::string>{"Near", "Far"}));
}

TEST_F(PhysicsQueries, RayFromInsideAColliderMeetsItAtDistanceZeroFacingBack) {
    row();
    // Middle spans x 190 to 210, so the ray starts inside it, while Near lies behind the start. No
    // surface is crossed on the way in, so the expected normal is the reverse of the ray's
    // direction.
    auto hits = Physics2D::raycastAll({195, 0}, {1, 0});
    ASSERT_EQ(names(hits), (std::vector<std::string>{"Middle", "Far"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, (Vec2{195, 0}));
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-6);
}

TEST_F(PhysicsQueries, CollidersOutOfTheSimulationAreNeverMet) {
    const std::pair<const char*, std::function<void(GameObject&)>> cases[] = {
        {"body not simulated", [](GameObject& o) { o.get<Rigidbody2D>()->setSimulated(false); }},
        {"collider disabled", [](GameObject& o) { o.get<Collider2D>()->setEnabled(false); }},
        {"object inactive", [](GameObject& o) { o.setActive(false); }},
        {"destroy requested", [](GameObject& o) { destroy(o); }},
    };
    for (auto& [name, remove] : cases) {
        SCOPED_TRACE(name);
        GameObject& o = box("Target", {100, 0}, {20, 20}, BodyType::Static);
        // No step runs between the removal and the queries, so each kind of removal must take
        // effect at once.
        remove(o);
        EXPECT_TRUE(Physics2D::raycastAll({0, 0}, {1, 0}).empty());
        EXPECT_TRUE(Physics2D::overlapCircleAll({100, 0}, 30).empty());
        EXPECT_EQ(Physics2D::overlapPoint({100, 0}), nullptr);
        // In the last case this is a second destroy request for the same object; the step below
        // comes only after both.
        destroy(o);
        step();
    }
}

TEST_F(PhysicsQueries, BodyMovedByCodeIsFoundThereInTheSameFrame) {
    // The lambdas spell out their GameObject& return type because a deduced one would drop the
    // reference and return by value.
    const std::pair<const char*, std::function<GameObject&(PhysicsQueries&)>> cases[] = {
        {"static body", [](PhysicsQueries& t) -> GameObject& { return t.box("T", {0, 0}, {20, 20}, BodyType::Static); }},
        {"kinematic body", [](PhysicsQueries& t) -> GameObject& { return t.box("T", {0, 0}, {20, 20}, BodyType::Kinematic); }},
        {"dynamic body", [](PhysicsQueries& t) -> GameObject& { return t.box("T", {0, 0}, {20, 20}, BodyType::Dynamic); }},
        {"no body", [](PhysicsQueries& t) -> GameObject& { return t.bareBox("T", {0, 0}, {20, 20}); }},
        {"child of a moved parent",
         [](PhysicsQueries& t) -> GameObject& {
             // Only the child has a body and a collider, but the parent is returned, so the move
             // reaches the collider through the hierarchy alone.
             GameObject& parent = t.make("Parent");
             GameObject& child = t.make("T", &parent);
             child.add<Rigidbody2D>().setBodyType(BodyType::Static);
             child.add<BoxCollider2D>().setSize({20, 20});
             return parent;
         }},
    };
    for (auto& [name, build] : cases) {
        SCOPED_TRACE(name);
        GameObject& moved = build(*this);
        // Lets the simulation run once with the old pose. After the move there is no further step,
        // so the query itself has to bring the new pose in.
        step();
        moved.transform().setPosition(Vec2{500, 300});
        auto hits = Physics2D::raycastAll({500, 0}, {0, 1}, 1000);
        ASSERT_EQ(hits.size(), 1u);
        // The box is centred at y 300 with half height 10, so a ray going up from y 0 meets it at
        // 290.
        EXPECT_NEAR(hits[0].distance, 290, 0.5);
        EXPECT_NE(Physics2D::overlapPoint({505, 305}), nullptr);
        destroy(moved);
        step();
    }
}

TEST_F(PhysicsQueries, OverlapsListCollidersOnceInCreationOrder) {
    row();
    auto& capsuleHost = make("Capsule");
    capsuleHost.transform().setPosition(Vec2{150, 0});
    capsuleHost.add<CapsuleCollider2D>().setSize({10, 40});
    // The capsule comes last because it was created last, although it sits at the centre of the
    // circle. The circle covers x 105 to 195, which reaches into Near (up to 110) and Middle (from
    // 190) but not Far (from 290).
    std::vector<Collider2D*> expected = {near_->get<Collider2D>(), middle_->get<Collider2D>(),
                                         capsuleHost.get<Collider2D>()};
    EXPECT_EQ(Physics2D::overlapCircleAll({150, 0}, 45), expected);
    // A capsule of length 40 centred on y 0 ends at y 20, so 18 is inside its rounded tip and 30
    // is beyond it.
    EXPECT_EQ(Physics2D::overlapPoint({150, 18}), capsuleHost.get<Collider2D>());
    EXPECT_EQ(Physics2D::overlapPoint({150, 30}), nullptr);
}

}  // namespace
