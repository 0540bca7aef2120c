// The scroll view's edges, inertia and normalised position.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Vec2;

class ScrollRectTest : public testing_support::UiTest {
protected:
    // A 400 x 400 view at the screen centre over a 400 x 1200 column whose top starts at the view's top.
    void SetUp() override {
        UiTest::SetUp();
        auto& c = canvas("C");
        auto& view = image("View", c.gameObject(), {}, {400, 400}, eng::Color::white()).gameObject();
        scroll = &view.add<eng::ScrollRect>();
        content = make("Content", &view, true).rectTransform();
        content->setAnchors({0.5f, 1}, {0.5f, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({400, 1200});
        scroll->setContent(content);
        scroll->setHorizontal(false);
        scroll->onValueChanged.addListener([this](Vec2 p) { changes.push_back(p); });
        step();
    }
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* content = nullptr;
    std::vector<Vec2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionIsOneAtTheTopAndZeroAtTheBottom) {
    EXPECT_EQ(scroll->normalizedPosition().y, 1);
    scroll->setNormalizedPosition({0, 0});
    EXPECT_EQ(content->anchoredPosition().y, 800);
    scroll->setNormalizedPosition({0, 0.25f});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.25f);
    step();
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().y, 0.25f);
}

TEST_F(ScrollRectTest, ElasticEdgeSpringsBackAfterAnOverDrag) {
    // Dragging down at the top pulls the content past its edge, less than the pointer moved.
    play(eng::InputScript{}.drag(0, -1, {640, 360}, {640, 360 - 210}, 5));
    step(6);
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);
    step(60);  // a second is far more than the 0.1 s spring
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, InertiaDeceleratesAndStopMovementOrMovingTheContentEndsIt) {
    scroll->setVelocity({0, 600});
    step();
    float y1 = content->anchoredPosition().y;
    EXPECT_NEAR(y1, 600.0f / 60, 0.5f);
    EXPECT_LT(scroll->velocity().y, 600);
    scroll->stopMovement();
    step();
    EXPECT_EQ(content->anchoredPosition().y, y1);

    scroll->setVelocity({0, 600});
    step();
    content->setAnchoredPosition({0, 300});  // code moves the content itself
    step();
    EXPECT_EQ(content->anchoredPosition().y, 300);
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdge) {
    scroll->setMovementType(eng::MovementType::Clamped);
    scroll->setVelocity({0, -3000});
    step(30);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

}  // namespace

// A wheel notch over the view sets the content gliding, smoothly and the right way, also along a
// sideways list; a notch away from the view moves nothing.
TEST_F(ScrollRectTest, TheWheelGlidesTheContentUnderTheMouse) {
    struct Case {
        const char* what;
        bool sideways;
        Vec2 where, notches;
        Vec2 direction;  // which way the content should go
    };
    for (Case c : {Case{"down over a column", false, {640, 360}, {0, -1}, {0, 1}},
                   Case{"up over a column", false, {640, 360}, {0, 1}, {0, -1}},
                   Case{"down over a sideways list", true, {640, 360}, {0, -1}, {-1, 0}},
                   Case{"tilted right over a sideways list", true, {640, 360}, {1, 0}, {-1, 0}},
                   Case{"down beside the view", false, {100, 360}, {0, -1}, {0, 0}}}) {
        SCOPED_TRACE(c.what);
        scroll->setHorizontal(c.sideways);
        scroll->setVertical(!c.sideways);
        scroll->setMovementType(eng::MovementType::Unrestricted);
        content->setSizeDelta(c.sideways ? Vec2{1200, 400} : Vec2{400, 1200});
        content->setAnchoredPosition({0, 0});
        step();
        play(eng::InputScript{}.mouseMove(0, c.where).mouseWheel(1, c.notches));
        Vec2 last = content->anchoredPosition();
        float previousStep = 1e9f;
        for (int frame = 0; frame < 20; ++frame) {
            step();
            const Vec2 now = content->anchoredPosition();
            const float moved = Vec2::dot(now - last, c.direction);
            if (c.direction == Vec2{}) {
                EXPECT_EQ(now, last);
            } else if (frame >= 2) {
                EXPECT_GT(moved, 0) << "frame " << frame;
                EXPECT_LE(moved, previousStep + 1e-3f) << "it slows, never jumps";
                previousStep = moved;
            }
            last = now;
        }
        scroll->stopMovement();
    }
}
