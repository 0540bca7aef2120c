// Fast thin projectiles against thin walls: the hit is never skipped.
#include "engine/core/Objects.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"

using namespace eng;
using physics_test::EventLog;

namespace {

using PhysicsProjectile = physics_test::PhysicsTest;

// At 60 steps a second, 800 units/s is about 13.3 units a step, more than the wall's thickness of
// 10, so checking positions only at the ends of steps could miss the wall.
TEST_F(PhysicsProjectile, ArrowAt800DoesNotPassThroughATenUnitWall) {
    struct Case {
        const char* wall;
        float speed;
        float angle;  // of the flight, degrees
    };
    const Case cases[] = {
        {"static", 800, 0}, {"bare", 800, 0}, {"dynamic", 800, 0}, {"static", 800, 30}, {"dynamic", 600, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wall) + " " + std::to_string(c.speed) + " at " + std::to_string(c.angle));
        Physics2D::setGravity({0, -981});
        GameObject& wall = std::string(c.wall) == "bare" ? bareBox("Wall", {300, 0}, {10, 600})
                           : std::string(c.wall) == "static" ? box("Wall", {300, 0}, {10, 600}, BodyType::Static)
                                                             : box("Wall", {300, 0}, {10, 600}, BodyType::Dynamic);
        // The bare wall has no Rigidbody2D, so the pointer is tested before use. Without gravity
        // the dynamic wall stays in the flight path, and at 1000 times the arrow's mass it is
        // hardly pushed.
        if (auto* rb = wall.get<Rigidbody2D>(); rb && rb->bodyType() == BodyType::Dynamic) {
            rb->setGravityScale(0);
            rb->setMass(50);
        }
        GameObject& arrow = box("Arrow", {0, 0}, {40, 3}, BodyType::Dynamic);
        arrow.transform().setLocalAngle(c.angle);
        auto* rb = arrow.get<Rigidbody2D>();
        rb->setBullet(true);
        rb->setMass(0.05f);
        // The velocity follows the same angle as the rotation, so the arrow flies point first.
        rb->setVelocity(Vec2::fromAngle(c.angle) * c.speed);
        auto& log = arrow.add<EventLog>();
        for (int i = 0; i < 40; ++i) {
            step();
            // Checked after each step, so a pass through the wall fails on the frame where it
            // happens. The wall's current position is used because a dynamic wall can move.
            ASSERT_LT(arrow.transform().position().x, wall.transform().position().x) << "frame " << i;
        }
        // This rules out an arrow that stayed on the near side only because it never arrived. A
        // bounce may touch again, hence at least one.
        EXPECT_GE(log.count("enter"), 1);
        destroy(arrow);
        destroy(wall);
        step();
    }
}

}  // namespace
