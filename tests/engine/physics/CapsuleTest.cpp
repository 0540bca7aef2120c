// A capsule is one rounded shape: rays, points and contacts meet its rounded ends, not the square
// corners of the box around them.
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/Objects.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"

using namespace eng;
using physics_test::EventLog;

namespace {

// Every case stands a capsule upright with its middle at (200, 0): 14 wide and 60 tall, so its
// ends are round about (200, 23) and (200, -23) with radius 7.
constexpr Vec2 kTopCap{200, 23};
constexpr float kRadius = 7;

class PhysicsCapsule : public physics_test::PhysicsTest {
public:  // the case tables reach in
    /// The capsule on a static body of its own.
    GameObject& upright() {
        GameObject& o = make("Capsule");
        o.transform().setPosition(Vec2{200, 0});
        o.add<Rigidbody2D>().setBodyType(BodyType::Static);
        o.add<CapsuleCollider2D>().setSize({14, 60});
        return o;
    }
    /// The same capsule as a fighter's bone has it: lying along x on a child object of a turned
    /// dynamic body.
    GameObject& onATurnedBone() {
        GameObject& bone = make("Bone");
        bone.transform().setPosition(Vec2{200, -40});
        bone.transform().setLocalAngle(90);
        bone.add<Rigidbody2D>();
        GameObject& image = make("Image", &bone);
        image.transform().setLocalPosition({40, 0, 0});
        auto& capsule = image.add<CapsuleCollider2D>();
        capsule.setDirection(CapsuleDirection::Horizontal);
        capsule.setSize({60, 14});
        return bone;
    }
};

/// Where a horizontal line at height y first meets the top end's round, from the left.
float roundFromTheLeft(float y) {
    return kTopCap.x - std::sqrt(kRadius * kRadius - (y - kTopCap.y) * (y - kTopCap.y));
}

TEST_F(PhysicsCapsule, RaysAndPointsMeetTheRoundedEndsNotTheBoxCorners) {
    struct Ray {
        const char* what;
        Vec2 origin, direction;
        std::optional<Vec2> hit;  // none: the ray passes
    };
    const Ray rays[] = {
        {"up the axis into the bottom tip", {200, -100}, {0, 1}, Vec2{200, -30}},
        {"into the side", {100, 0}, {1, 0}, Vec2{193, 0}},
        {"into the round, low", {100, 27}, {1, 0}, Vec2{roundFromTheLeft(27), 27}},
        {"into the round, near the tip", {100, 29.5f}, {1, 0}, Vec2{roundFromTheLeft(29.5f), 29.5f}},
        // 8.5 from the round's centre, through the corner a box would have there.
        {"past the round through the box's corner", {144, -21}, {1, 1}, std::nullopt},
    };
    const std::pair<const char*, std::function<GameObject&(PhysicsCapsule&)>> rigs[] = {
        {"upright on its own body", [](PhysicsCapsule& t) -> GameObject& { return t.upright(); }},
        {"lying on a turned bone", [](PhysicsCapsule& t) -> GameObject& { return t.onATurnedBone(); }},
    };
    for (auto& [rigName, build] : rigs) {
        SCOPED_TRACE(rigName);
        GameObject& rig = build(*this);
        for (const Ray& ray : rays) {
            SCOPED_TRACE(ray.what);
            auto hits = Physics2D::raycastAll(ray.origin, ray.direction, 500);
            if (!ray.hit) {
                EXPECT_TRUE(hits.empty());
                continue;
            }
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_NEAR(hits[0].point.x, ray.hit->x, 0.05f);
            EXPECT_NEAR(hits[0].point.y, ray.hit->y, 0.05f);
            EXPECT_NEAR(hits[0].distance, (*ray.hit - ray.origin).length(), 0.05f);
            // The normal stands square to the outline: from the round's centre on the ends.
            Vec2 centre = ray.hit->y > 23    ? kTopCap
                          : ray.hit->y < -23 ? Vec2{200, -23}
                                             : Vec2{200, ray.hit->y};
            Vec2 normal = (*ray.hit - centre).normalized();
            EXPECT_NEAR(hits[0].normal.x, normal.x, 1e-3f);
            EXPECT_NEAR(hits[0].normal.y, normal.y, 1e-3f);
        }
        auto inside = [](Vec2 p) { return Physics2D::overlapPoint(p) != nullptr; };
        EXPECT_TRUE(inside({196, 27}));
        EXPECT_TRUE(inside({200, 29.5f}));
        EXPECT_FALSE(inside({194, 29}));  // in the box's corner, outside the round
        auto fromInside = Physics2D::raycastAll({200, 25}, {1, 0});
        ASSERT_EQ(fromInside.size(), 1u);
        EXPECT_EQ(fromInside[0].distance, 0);
        destroy(rig);
        step();
    }
}

// Box2D finds polygon contacts on the shapes' face normals, which see a rounded end as square:
// such a contact is held back, with no push and no event, until the outlines touch.
TEST_F(PhysicsCapsule, ABoxInTheCornerByARoundedEndTouchesOnlyWhenItReachesTheRound) {
    upright();
    // 2 x 2, its nearest corner (194, 29) 8.5 from the round's centre: clear of the round by a unit
    // with its skin, inside the square corner.
    GameObject& block = box("Box", {193, 30}, {2, 2}, BodyType::Dynamic);
    auto& log = block.add<EventLog>();
    auto* body = block.get<Rigidbody2D>();
    step(10);
    EXPECT_TRUE(log.events.empty());
    EXPECT_NEAR(block.transform().position().x, 193, 1e-4f);
    EXPECT_NEAR(block.transform().position().y, 30, 1e-4f);

    Vec2 towardCentre = (kTopCap - Vec2{194, 29}).normalized();
    body->setVelocity(towardCentre * 30);  // half a unit a step
    ASSERT_TRUE(stepUntil([&] { return log.count("enter") > 0; }, 60));
    Vec2 corner = block.transform().position().xy() + Vec2{1, -1};
    float gap = (kTopCap - corner).length() - kRadius;
    // Its skin (half a unit) touches the round, within the last step's travel.
    EXPECT_LT(gap, 0.5f + 0.55f);
    EXPECT_GT(gap, 0.5f - 0.55f);
    EXPECT_EQ(log.events.front(), "enter:Capsule");
}

}  // namespace
