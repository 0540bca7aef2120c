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
