// The carousel on the demo screen, driven by scripted mouse input: snaps to whole pages after drags
// (slow, past half a page, flicks, past both ends), the arrows and the dots, a drag that stops a
// running snap, the pages' scale and title fade by their distance, and the dots following the page.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/Content.hpp"
#include "content/scenes/CarouselDemo.hpp"
#include "content/ui/Carousel.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/AnchorPanelController.hpp"
#include "game/foundation/ui/ScrollRectButtonController.hpp"
#include "game/foundation/ui/ScrollRectChildScale.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Vec2;

/// Stands in for the stage map's backgrounds: records the pages it is told.
class BackgroundsProbe : public eng::Cloneable<BackgroundsProbe> {
public:
    BackgroundsProbe() {
        static const bool registered = [] {
            eng::Handlers::add("SetBackground", &BackgroundsProbe::SetBackground);
            return true;
        }();
        (void)registered;
    }
    void SetBackground(int page) { pages.push_back(page); }
    std::vector<int> pages;
};

class CarouselTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
        ASSERT_TRUE(eng::Scenes::loadNow(content::kCarouselDemo));
        step(2);
        view = eng::findInScene(content::kCarouselDemoView);
        ASSERT_NE(view, nullptr);
        carousel = view->get<game::ScrollRectButtonController>();
        content = view->find("Viewport/Content");
        dots = view->child("Dots")->get<game::AnchorPanelController>();
    }
    /// Where an object's pivot is on screen.
    static Vec2 screenOf(const eng::GameObject& o) {
        return eng::Camera::mainView().worldToScreen(o.transform().position());
    }
    /// The index of the page nearest the view's centre, and how far off it is.
    int centred() const { return carousel->childID(carousel->getMidChild()); }
    float offCentre() const {
        return std::abs(carousel->getCenterPosition().x -
                        game::ScrollRectButtonController::getMidPosition(*carousel->getMidChild()).x);
    }
    bool shown(const char* arrow) const { return view->child(arrow)->activeSelf(); }
    void click(Vec2 at) {
        play(eng::InputScript{}.mouseDown(0, at).mouseUp(1, at));
        step(2);
    }
    /// A drag across the view's middle by `dx` pixels over `frames` frames, then the release.
    void drag(float dx, int frames) {
        Vec2 from = screenOf(*view);
        play(eng::InputScript{}.drag(0, -1, from, {from.x + dx, from.y}, frames));
        step(frames + 2);
    }
    /// Runs until the snap has surely ended.
    void settle() { step(60); }
    int activeDot() const {
        int found = -1;
        for (int i = 0; i < dots->gameObject().childCount(); ++i)
            if (dots->gameObject().childAt(i)->childAt(0)->get<eng::Image>()->sprite() ==
                dots->activeSprite) {
                EXPECT_EQ(found, -1) << "two dots lit";
                found = i;
            }
        return found;
    }

    eng::GameObject* view = nullptr;
    eng::GameObject* content = nullptr;
    game::ScrollRectButtonController* carousel = nullptr;
    game::AnchorPanelController* dots = nullptr;
};

TEST_F(CarouselTest, JumpsClampToTheReachablePagesAndHideTheArrowPastTheEnd) {
    struct Case {
        int clampIndex, asked, page;
        bool back, next;
    };
    const int last = content::kCarouselDemoPages - 1;
    for (Case c : {Case{0, 3, 3, true, true}, Case{0, 11, last, true, false}, Case{0, -3, 0, false, true},
                   Case{1, 0, 1, false, true}, Case{1, 1, 1, false, true},
                   Case{1, last, last - 1, true, false}, Case{1, 4, 4, true, true}}) {
        SCOPED_TRACE(testing::Message() << "clamp " << c.clampIndex << ", asked " << c.asked);
        carousel->clampIndex = c.clampIndex;
        carousel->setMidChild(c.asked, 0);  // at once
        EXPECT_EQ(centred(), c.page);
        EXPECT_LT(offCentre(), 0.01f);
        EXPECT_EQ(shown("Left"), c.back);
        EXPECT_EQ(shown("Right"), c.next);
    }
}

TEST_F(CarouselTest, PagesAtEqualDistanceGoToTheLowerIndex) {
    // Half a page pitch to the left puts pages 0 and 1 exactly as far from the centre.
    float pitch = game::ScrollRectButtonController::getMidPosition(*content->childAt(1)->rectTransform()).x -
                  game::ScrollRectButtonController::getMidPosition(*content->childAt(0)->rectTransform()).x;
    content->transform().setPosition(eng::Vec3(content->transform().position().x - pitch / 2, 0, 0));
    EXPECT_EQ(centred(), 0);
    EXPECT_EQ(carousel->childID(view->transform().parent()), -1);  // not a page
}

TEST_F(CarouselTest, DragsSnapToWholePagesAndFlicksTurnOne) {
    struct Case {
        const char* name;
        int from;
        float dx;
        int frames, page;
    };
    const int last = content::kCarouselDemoPages - 1;
    for (Case c :
         {Case{"a slow short drag springs back", 2, -200, 40, 2},
          Case{"a slow drag past half a page turns it", 2, -300, 40, 3}, Case{"the other way", 2, 300, 40, 1},
          Case{"a short fast flick turns one page", 2, -300, 3, 3}, Case{"and back", 2, 300, 3, 1},
          Case{"past the first page", 0, 500, 30, 0}, Case{"flicked past the first page", 0, 300, 3, 0},
          Case{"past the last page", last, -500, 30, last}}) {
        SCOPED_TRACE(c.name);
        carousel->setMidChild(c.from, 0);
        step();
        drag(c.dx, c.frames);
        settle();
        EXPECT_EQ(centred(), c.page);
        EXPECT_LT(offCentre(), 0.5f);
        EXPECT_EQ(shown("Left"), c.page != 0);
        EXPECT_EQ(shown("Right"), c.page != last);
    }
}

TEST_F(CarouselTest, TheSnapAfterADragEasesOutOverIts08Seconds) {
    carousel->setMidChild(2, 0);
    step();
    drag(-300, 40);
    float start = offCentre();
    step(12);  // 0.2 s: an ease-out has done most of the way, but not all
    EXPECT_LT(offCentre(), start * 0.25f);
    EXPECT_GT(offCentre(), 0.05f);
    step(38);  // past 0.8 s
    EXPECT_LT(offCentre(), 0.01f);
    EXPECT_EQ(centred(), 3);
}

TEST_F(CarouselTest, ArrowsStepOnePageIn025SecondsAndTellTheBackgrounds) {
    auto& probe = view->add<BackgroundsProbe>();
    carousel->BackgroundsView = eng::Ref<eng::Component>(probe);
    Vec2 right = screenOf(*view->child("Right")), left = screenOf(*view->child("Left"));
    EXPECT_FALSE(shown("Left"));
    click(right);
    EXPECT_GT(offCentre(), 1);  // on its way
    step(14);                   // 0.25 s after the click
    EXPECT_EQ(centred(), 1);
    EXPECT_LT(offCentre(), 0.01f);
    EXPECT_TRUE(shown("Left"));
    click(right);
    step(14);
    click(left);
    step(14);
    EXPECT_EQ(centred(), 1);
    EXPECT_EQ(probe.pages, (std::vector<int>{1, 2, 1}));
    // Snaps run on real time: they move while the game's time is stopped.
    eng::Time::setTimeScale(0);
    click(right);
    step(14);
    EXPECT_EQ(centred(), 2);
    EXPECT_LT(offCentre(), 0.01f);
    eng::Time::setTimeScale(1);
}

TEST_F(CarouselTest, ADragDuringASnapStopsItWhereItIs) {
    click(screenOf(*view->child("Right")));
    step(2);  // the snap is under way
    Vec2 from = screenOf(*view);
    // Press, move past the drag threshold, then hold still.
    play(eng::InputScript{}.mouseDown(0, from).mouseMove(1, {from.x + 20, from.y}));
    float before = content->transform().position().x;
    step();
    float pressed = content->transform().position().x;
    EXPECT_LT(pressed, before);  // a press alone does not stop the snap
    step();
    // The drag began: the content stays exactly where the snap left it, without a jump.
    EXPECT_EQ(content->transform().position().x, pressed);
    step(20);
    EXPECT_EQ(content->transform().position().x, pressed);  // no snap goes on under the held pointer
    play(eng::InputScript{}.mouseUp(0, {from.x + 20, from.y}));
    step();
    settle();
    EXPECT_LT(offCentre(), 0.5f);
}

TEST_F(CarouselTest, PagesScaleAndTitlesFadeByTheirDistanceFromTheCentre) {
    auto* scale = view->get<game::ScrollRectChildScale>();
    const float half = 550;  // the view is 1100 wide
    struct Case {
        float distance, value;
    };
    for (Case c : {Case{0, 1}, Case{0.3f * half, 1}, Case{0.5f * half, 1}, Case{-0.75f * half, 0.75f},
                   Case{0.6f * half, 0.9f}, Case{half, 0.5f}, Case{-1.7f * half, 0.5f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(scale->getScale(c.distance, half), c.value, 1e-5f);
    }
    EXPECT_EQ(scale->getScale(0, 0), 1);  // no width: only the page right on the centre is whole
    EXPECT_EQ(scale->getScale(3, 0), 0.5f);

    carousel->setMidChild(3, 0);
    step();
    auto title = [&](int page) {
        return content->childAt(page)->find("Title/Text")->get<eng::Text>()->color().a;
    };
    // Neighbours are one pitch (460) from the centre: 0.836 half widths.
    const float neighbour = 1 + (460 - 0.5f * half) / (0.5f * half) * -0.5f;
    EXPECT_FLOAT_EQ(content->childAt(3)->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(title(3), 1);
    EXPECT_NEAR(content->childAt(2)->transform().localScale().x, neighbour, 1e-3f);
    EXPECT_NEAR(title(4), neighbour, 1e-3f);
    EXPECT_FLOAT_EQ(content->childAt(0)->transform().localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(title(6), 0.5f);
}

TEST_F(CarouselTest, DotsFollowTheCentredPageAndBringTheirPage) {
    step(70);  // the dot row's first checks are over
    EXPECT_EQ(dots->gameObject().childCount(), content::kCarouselDemoPages);  // one per page
    EXPECT_EQ(activeDot(), 0);
    drag(-300, 40);
    settle();
    EXPECT_EQ(activeDot(), 1);
    carousel->setMidChild(5, 0);
    step();
    EXPECT_EQ(activeDot(), 5);
    // Pressing a dot snaps to its page in the arrows' time.
    click(screenOf(*dots->gameObject().childAt(2)));
    step(14);
    EXPECT_EQ(centred(), 2);
    EXPECT_EQ(activeDot(), 2);
}

TEST_F(CarouselTest, TheDotCountFollowsThePages) {
    dots->setNumberOfTile(3);
    step();
    EXPECT_EQ(dots->gameObject().childCount(), 3);
    dots->setNumberOfTile(5);
    step();
    EXPECT_EQ(dots->gameObject().childCount(), 5);
    // A lone dot is the pattern for the rest.
    dots->setNumberOfTile(1);
    step();
    dots->setNumberOfTile(3);
    step();
    ASSERT_EQ(dots->gameObject().childCount(), 3);
    EXPECT_EQ(dots->gameObject().childAt(2)->name(), "Dot");
}

TEST_F(CarouselTest, CarouselsOfNoOrOnePageOrUntitledPagesStayWhole) {
    eng::GameObject& holder = make("Holder", nullptr, true);
    holder.add<eng::Canvas>();
    using content::ui::fill;
    content::ui::Carousel empty = content::ui::carousel(holder, "Empty", fill(), {200, 200}, 10);
    content::ui::Carousel single = content::ui::carousel(holder, "Single", fill(), {200, 200}, 10);
    content::ui::carouselPage(single, "Only", "ONLY", eng::Color::white());
    content::ui::Carousel untitled = content::ui::carousel(holder, "Untitled", fill(), {200, 200}, 10);
    for (float x : {0.0f, 300.0f})
        content::ui::rect(*untitled.content, "Bare", content::ui::at({0, 0.5f}, {x, 0}, {200, 200}));
    step(2);
    empty.controller->setMidChild(2, 0);
    empty.controller->nextContent(1);
    single.controller->clampIndex = 2;  // wider than the carousel
    single.controller->setMidChild(1, 0);
    untitled.controller->setMidChild(1, 0);
    step(20);
    EXPECT_EQ(single.controller->childID(single.controller->getMidChild()), 0);
    // Pages without a title still scale.
    EXPECT_EQ(untitled.controller->childID(untitled.controller->getMidChild()), 1);
    EXPECT_LT(untitled.content->childAt(0)->transform().localScale().x, 1);
}

}  // namespace
