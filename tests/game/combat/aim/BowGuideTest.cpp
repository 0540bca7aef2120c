// The trajectory preview: its dots stand where a launched projectile actually flies, in the row's
// sizes and fading colours, and a row too short to space shows nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "content/templates/AimPieces.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/aim/BowGuideController.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;
using game::BowGuideController;

namespace {

// Checks the preview against real physics and then its look and its lower limit. A test hangs a
// guide under its own bow object, calls preview with a launch velocity and an acceleration, and
// reads the dots back by index. Dot 0 belongs to the launch moment and the last dot to
// previewTime, so the gap between dots is previewTime divided by the number of dots less one. The
// guide's own object is switched on and off to show or hide the whole row.
class BowGuide : public combat_test::CombatTest {
protected:
    /// A preview on a bow object standing at a world point.
    BowGuideController& previewAt(Vec2 at) {
        // The bow is the guide's parent, so destroying guide.gameObject().parent() at the end of a
        // case removes both.
        GameObject& bow = make("Bow", &arena(), true);
        bow.transform().setPosition(at);
        return content::bowGuide(bow);
    }
};

TEST_F(BowGuide, DotsLieOnTheArcALaunchedArrowFlies) {
    // Seven dots over 0.6 s put one every 0.1 s, six physics steps apart.
    struct Case {
        const char* what;
        float speed;
        float angle;
    };
    const Case cases[] = {{"weak and flat", 200, 0}, {"full and high", 600, 45}, {"full, backwards", 600, 150},
                          {"downwards", 400, -40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 origin{-300, -100};
        BowGuideController& guide = previewAt(origin);
        guide.numberOfDot = 7;
        guide.previewTime = 0.6f;
        game::ArrowController& arrow = arrowAt(origin, c.angle);
        const Vec2 v = Vec2::fromAngle(c.angle) * c.speed;
        // The arrow's own gravity scale goes into the acceleration; with plain gravity the dots
        // would describe the flight of a body of another weight and drift away from the arrow.
        const Vec2 a = Physics2D::gravity() * arrow.realGravityScale();
        guide.preview(v, a, Color::white());
        ASSERT_EQ(guide.dots().size(), 7u);
        EXPECT_TRUE(guide.gameObject().activeSelf());

        step();
        auto* body = arrow.gameObject().get<Rigidbody2D>();
        // Taken just before the shot, because the centre of mass need not lie at the object's
        // origin. Subtracting it leaves pure displacement, which can be compared with a dot's
        // offset from the bow.
        const Vec2 centreStart = body->worldCenterOfMass();
        arrow.shot(c.speed);
        // Dot 0 is left out since it marks the start. For the flat shot at 200, dot 3 is met after
        // 18 steps, or 0.3 s, about 60 units to the right.
        for (int i = 1; i < 7; ++i) {
            step(6);
            // The arrow turns its nose into the flight; its centre of mass flies the plain arc.
            Vec2 flown = body->worldCenterOfMass() - centreStart;
            Vec2 dotOffset = guide.dots()[static_cast<std::size_t>(i)]->transform().position().xy() - origin;
            EXPECT_LT((flown - dotOffset).length(), 4.0f) << "dot " << i << " flown " << flown.x << ", " << flown.y
                                                         << " dot " << dotOffset.x << ", " << dotOffset.y;
        }
        // Arrow and bow are separate objects and both have to go, with a frame for the removal,
        // before the next case puts new ones at the same origin.
        destroy(arrow.gameObject());
        destroy(*guide.gameObject().parent());
        step();
    }
}

TEST_F(BowGuide, RowShrinksAndFadesAndIsMadeOnce) {
    BowGuideController& guide = previewAt({0, 0});
    const Color green = Color::hex(0x00ff37);
    guide.preview({100, 0}, {0, 0}, green);
    // A copy of the list, not a reference to it, so the objects made by the first preview can be
    // compared with those of a later one.
    auto first = guide.dots();
    ASSERT_EQ(first.size(), 12u);
    auto colourOf = [](const Ref<GameObject>& dot) { return dot->get<Image>()->color(); };
    EXPECT_EQ(first.front()->transform().localScale(), (Vec2{1, 1}));
    // Along the row the scale runs from 1 down to 0.4 and the alpha from 1 down to 0, while the
    // colour channels stay those passed in.
    EXPECT_NEAR(first.back()->transform().localScale().x, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(colourOf(first.front()).a, 1);
    EXPECT_FLOAT_EQ(colourOf(first.back()).a, 0);
    EXPECT_FLOAT_EQ(colourOf(first.front()).g, green.g);

    guide.hide();
    EXPECT_FALSE(guide.gameObject().activeSelf());
    guide.preview({50, 50}, {0, -10}, Color::white());
    EXPECT_TRUE(guide.gameObject().activeSelf());
    // Comparing pointers, not values, shows that hiding and previewing again moves the existing
    // dots and creates no second row.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(guide.dots()[i].get(), first[i].get()) << i;
}

TEST_F(BowGuide, FewerThanTwoDotsShowNothing) {
    // One dot leaves no gap to divide the preview time into, and zero leaves nothing to place; in
    // both cases preview must keep the object inactive although it was called with a real
    // velocity.
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        BowGuideController& guide = previewAt({0, 0});
        guide.numberOfDot = n;
        guide.preview({100, 0}, {0, -10}, Color::white());
        EXPECT_FALSE(guide.gameObject().activeSelf());
        destroy(*guide.gameObject().parent());
        step();
    }
}

}  // namespace
