// The stage map of the start screen: it opens on the page of the level last played, each stage
// shows its number, medal and lock, a press on an open stage loads its level half a second later
// and no other press counts meanwhile, and the backgrounds follow the pages.
#include <string>

#include "content/scenes/StageMap.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/save/StoreWrite.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/modes/level/GameMap_LevelPanelController.hpp"
#include "game/modes/level/LevelPanelBackgroundsViewController.hpp"
#include "game/modes/level/SelectStageButtonController.hpp"
#include "game/modes/level/SelectStageButtonPackageController.hpp"
#include "game/modes/level/SelectStageButtonUpdater.hpp"
#include "support/LayoutRects.hpp"
#include "tests/game/modes/level/LevelMatchTest.hpp"

namespace level_test {

namespace {

using eng::Vec2;

// Tests call openMap first, because the other helpers read the map pointer it sets. Calling it
// again loads the scene anew and fetches both pointers again, so one test can run several cases.
class StageMapTest : public LevelMatchTest {
protected:
    /// The start screen with its map open.
    void openMap() {
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        step(2);
        // The true argument lets the search find switched-off objects too, which the map is until
        // its popup is shown.
        map = eng::findFirst<game::GameMap_LevelPanelController>(true);
        ASSERT_TRUE(map);
        map->gameObject().get<game::Popup>()->show();
        step(30);  // the popup has opened and the pages have settled
        backgrounds = map->gameObject().getInChildren<game::LevelPanelBackgroundsViewController>();
    }
    // The result counts from zero, so a level's page is its index divided by ten: level index 57
    // lies on page 5.
    int centredPage() const { return map->ButtonController->childID(map->ButtonController->getMidChild()); }
    /// The stage button of level `index` (zero-based), on whichever page.
    game::SelectStageButtonController* stage(int index) const {
        // Buttons on pages that are switched off count too. The parent must carry the updater, so
        // a button with the same LevelID outside a slot is passed over. When nothing matches the
        // result is null, and a caller that dereferences it at once relies on the level having a
        // slot.
        for (auto* s : map->gameObject().descendants<game::SelectStageButtonController>(true))
            if (s->LevelID == index && s->gameObject().parent()->get<game::SelectStageButtonUpdater>())
                return s;
        return nullptr;
    }
    static Vec2 screenOf(const eng::GameObject& o) {
        return eng::Camera::mainView().worldToScreen(o.transform().position());
    }
    void click(const eng::GameObject& o) {
        const Vec2 at = screenOf(o);
        // Press and release share one point and lie one frame apart, so the pages see a click and
        // not a drag.
        play(eng::InputScript{}.mouseDown(0, at).mouseUp(1, at));
        step(2);
    }
    std::vector<int> pagesShowingContent() const {
        std::vector<int> out;
        // The sibling index of a package serves as its page number, which makes the result
        // comparable with centredPage.
        for (auto* p : map->gameObject().descendants<game::SelectStageButtonPackageController>())
            if (p->Content && p->Content->activeSelf()) out.push_back(p->gameObject().siblingIndex());
        return out;
    }

    // Both pointers are null until openMap runs and belong to the scene it loaded, so they must
    // not be used once another scene has replaced it.
    game::GameMap_LevelPanelController* map = nullptr;
    game::LevelPanelBackgroundsViewController* backgrounds = nullptr;
};

TEST_F(StageMapTest, OpensOnThePageOfTheLevelLastPlayed) {
    struct Case {
        // The stored value is a zero-based level index. With ten stages to a page 57 gives page 5
        // and 199 gives page 19, while 4000 and -9 end on the last and the first page.
        int stored, page;
    };
    // A stored index outside the table still opens a page.
    for (Case c : {Case{57, 5}, Case{0, 0}, Case{199, 19}, Case{4000, 19}, Case{-9, 0}}) {
        SCOPED_TRACE(c.stored);
        // The cases share one process, so the level list is reset before the next index is stored
        // and the map opened on it.
        game::LevelList::reset();
        game::StoreWrite::setInt("LastPlayLevel", c.stored);
        openMap();
        EXPECT_EQ(centredPage(), c.page);
        EXPECT_EQ(pagesShowingContent(), std::vector<int>{c.page})
            << "only the page on screen shows its stages";
        ASSERT_TRUE(backgrounds);
        EXPECT_EQ(backgrounds->currentIndex(), c.page);
        EXPECT_TRUE(backgrounds->Backgrounds[c.page]->gameObject().activeSelf());
        // Siblings are drawn in order, so the last index, one less than the number of pages, is
        // the one on top.
        EXPECT_EQ(backgrounds->Backgrounds[c.page]->gameObject().siblingIndex(), content::kStagePages - 1)
            << "the shown background lies in front";
    }
}

TEST_F(StageMapTest, StagesShowTheirNumberMedalAndLock) {
    game::StoreWrite::setInt("LS0", 7);  // three enemies: 7 points is a Diamond
    // A stored -1 means open but not yet won. Levels 2 and 9 get no entry at all, and that is what
    // keeps them locked.
    game::StoreWrite::setInt("LS1", -1);
    game::StoreWrite::setInt("LS3", 5);  // ten enemies: 5 points earns no medal
    openMap();
    struct Case {
        int level;
        bool open;
        const char* medal;  ///< none: hidden
    };
    for (Case c : {Case{0, true, "Medal_Diamond"}, Case{1, true, nullptr}, Case{2, false, nullptr},
                   Case{3, true, nullptr}, Case{9, false, nullptr}}) {
        SCOPED_TRACE(c.level);
        game::SelectStageButtonController* s = stage(c.level);
        ASSERT_TRUE(s);
        for (const auto& t : s->LevelNameTexts) EXPECT_EQ(t->text(), std::to_string(c.level + 1));
        EXPECT_EQ(s->ActiveTransform->activeSelf(), c.open);
        EXPECT_EQ(s->LockTransform->activeSelf(), !c.open) << "a release build never opens a locked stage";
        const eng::Image& medal = *s->MedalImages[0];
        EXPECT_EQ(medal.gameObject().activeSelf(), c.medal != nullptr);
        if (c.medal) {
            // The sprite is checked for null first, because the next line reads its name through
            // the pointer.
            ASSERT_TRUE(medal.sprite());
            EXPECT_EQ(medal.sprite()->name(), c.medal);
        }
    }
}

TEST_F(StageMapTest, PressesLoadAnOpenLevelHalfASecondLaterAndNothingElse) {
    // This opens the second stage beside the first, which needs no entry. The test then has two
    // open stages, 0 and 1, and a locked one, 2.
    game::StoreWrite::setInt("LS1", -1);
    // A known starting value, so that the check after the load can tell that another backdrop was
    // picked.
    game::RandomBackgroundController::lastbackgroundIndex = 2;
    openMap();
    // A locked stage does nothing.
    click(stage(2)->gameObject());
    // The flag must still be up after the locked press, or the press on the open stage below would
    // be ignored as well.
    EXPECT_TRUE(game::StartSceneController::ButtonClickable);
    EXPECT_FALSE(stage(2)->ClickAnimation->gameObject().activeSelf());

    // An open one flashes, and after half a second of real time its level loads; a second press
    // meanwhile, even on another open stage, counts for nothing.
    click(stage(1)->gameObject());
    EXPECT_FALSE(game::StartSceneController::ButtonClickable);
    EXPECT_TRUE(stage(1)->ClickAnimation->gameObject().activeSelf());
    click(stage(0)->gameObject());
    EXPECT_FALSE(stage(0)->ClickAnimation->gameObject().activeSelf());
    // At 60 frames a second half a second is 30 frames. These 20 and the few spent in the clicks
    // stay short of that, and the 20 allowed next carry the run past it.
    step(20);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
    ASSERT_TRUE(stepUntil([] { return eng::Scenes::activeSceneName() == "LevelPlaying"; }, 20));
    ASSERT_TRUE(game::LevelPlayingSceneController::Level);
    // The index is that of the first press, 1, although stage 0 was pressed later. The title
    // counts from one and so reads "Level 2".
    EXPECT_EQ(game::LevelPlayingSceneController::Level->Index, 1);
    EXPECT_EQ(game::LevelList::NextPlayingLevel(), 1);
    step(3);
    EXPECT_NE(game::RandomBackgroundController::lastbackgroundIndex, 2)
        << "the level asked for a new backdrop";
    // The flag is down again after the backdrop changed, so the request was used up and does not
    // linger for a later scene.
    EXPECT_FALSE(game::RandomBackgroundController::renewBackground);
    EXPECT_EQ(text(match().LevelName), "Level 2");
}

TEST_F(StageMapTest, PressesWhileTheStartScreenIsNotClickableDoNothing) {
    openMap();
    // The flag is static and shared by the stages, so lowering it by hand puts the screen in the
    // state that a press already under way leaves behind.
    game::StartSceneController::ButtonClickable = false;
    click(stage(0)->gameObject());
    // A full second is twice the delay of a stage press, so a load that was merely late would
    // still be caught.
    step(60);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
    EXPECT_FALSE(stage(0)->ClickAnimation->gameObject().activeSelf());
}

TEST_F(StageMapTest, TheArrowsCrossFadeTheBackgroundsAndTheCloseButtonClosesTheMap) {
    openMap();
    eng::GameObject* right = map->ButtonController->gameObject().child("Right");
    ASSERT_TRUE(right);
    click(*right->getInChildren<eng::Button>()->gameObject().child("Face"));
    step(2);
    // The background index moves as soon as the arrow is pressed. The centred page is checked only
    // further down, once the scroll has had time to settle.
    EXPECT_EQ(backgrounds->currentIndex(), 1);
    eng::GameObject& next = backgrounds->Backgrounds[1]->gameObject();
    eng::GameObject& old = backgrounds->Backgrounds[0]->gameObject();
    EXPECT_TRUE(next.activeSelf());
    EXPECT_TRUE(old.activeSelf()) << "the old one stays while the new one fades in over it";
    EXPECT_GT(next.siblingIndex(), old.siblingIndex());
    // Each background is painted when first shown, so the start screen loads without them.
    EXPECT_TRUE(next.get<eng::Image>()->sprite()) << "the background fading in shows its sky";
    // Background 5 is far from pages 0 and 1, the only ones visited here, so it must still have no
    // sprite.
    EXPECT_FALSE(backgrounds->Backgrounds[5]->gameObject().get<eng::Image>()->sprite())
        << "a background never shown was painted";
    // Enough frames for the fade to end. Only then is the old background switched off.
    step(40);
    EXPECT_FALSE(old.activeSelf());
    EXPECT_EQ(centredPage(), 1);
    EXPECT_EQ(pagesShowingContent(), std::vector<int>{1});

    // The close button takes the map away (the back key quits from the start screen, map or not).
    click(*map->gameObject().find("Window/TopBar/Close/Face"));
    // The popup needs time to close before its object is switched off.
    step(30);
    EXPECT_FALSE(map->gameObject().activeSelf());
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
}

TEST_F(StageMapTest, StagesFitBetweenTheArrowsFromFourByThreeToTwentyOneByNine) {
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        // The size is set before the map opens, so the scene is laid out for it from the start.
        eng::Screen::set(w, h, 96);
        // Level index 45 lies on page 4, whose stages are the indexes 40 to 49 checked below.
        game::StoreWrite::setInt("LastPlayLevel", 45);  // a middle page: both arrows show
        openMap();
        keepForLooking(*render(), "stage-map-" + std::to_string(w) + "x" + std::to_string(h));
        const eng::Rect view = testing_support::worldRect(map->ButtonController->gameObject());
        // The view is 720 units high and centred on zero, so half its width is 360 times the
        // aspect ratio: 480 at 800x600, 640 at 1280x720 and about 853 at 2560x1080. The float
        // comes first so that w / h is never divided as integers, which would make 800 / 600 equal
        // 1.
        const float halfWidth = 360.0f * w / h;
        EXPECT_GE(view.x, -halfWidth);
        EXPECT_LE(view.x + view.width, halfWidth);
        for (int level = 40; level < 50; ++level) {
            SCOPED_TRACE(level);
            const eng::Rect r = testing_support::worldRect(stage(level)->gameObject());
            EXPECT_GE(r.x, view.x);
            EXPECT_LE(r.x + r.width, view.x + view.width);
            for (const char* arrow : {"Left", "Right"}) {
                eng::GameObject* a = map->ButtonController->gameObject().child(arrow);
                ASSERT_TRUE(a && a->activeSelf());
                EXPECT_FALSE(testing_support::overlap(r, testing_support::worldRect(*a))) << arrow;
            }
        }
    }
}

/// Sets of backgrounds without a scene around them.
class BackgroundSetTest : public testing_support::EngineTest {
protected:
    // Builds a root with count backgrounds under it and returns its controller, not yet
    // initialised, so the test chooses the first index through Init.
    game::LevelPanelBackgroundsViewController& set(int count) {
        eng::GameObject& root = make("Backgrounds");
        // The pictures list grows with each call, so this marks where the new set begins. After
        // set(3) a call of set(1) starts at 3, and its view receives only pictures[3].
        const std::size_t first = pictures.size();
        for (int i = 0; i < count; ++i) {
            eng::GameObject& o = make("Background" + std::to_string(i), &root);
            auto& b = o.add<game::LevelPanelBackgroundViewController>();
            b.canvas = o.add<eng::Canvas>();
            pictures.push_back(b);
        }
        auto& view = root.add<game::LevelPanelBackgroundsViewController>();
        for (std::size_t i = first; i < pictures.size(); ++i) view.Backgrounds.push_back(pictures[i]);
        return view;
    }
    // The backgrounds of all sets made in a test, in order of creation. The last set ends at
    // back().
    std::vector<eng::Ref<game::LevelPanelBackgroundViewController>> pictures;
};

TEST_F(BackgroundSetTest, IndexesClampIntoTheSet) {
    auto& view = set(3);
    view.Init(5);  // the level 57's background with only three of them
    EXPECT_EQ(view.currentIndex(), 2);
    EXPECT_TRUE(pictures[2]->gameObject().activeSelf());
    EXPECT_FALSE(pictures[0]->gameObject().activeSelf());
    EXPECT_EQ(pictures[2]->gameObject().siblingIndex(), 2);
    view.SetBackground(-4);
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_TRUE(pictures[0]->gameObject().activeSelf());
    // Sorting orders decide what covers what during a change: the arriving background takes the
    // front order and the leaving one drops below zero.
    EXPECT_EQ(pictures[0]->canvas->sortingOrder(), game::LevelPanelBackgroundViewController::kFrontOrder);
    EXPECT_LT(pictures[2]->canvas->sortingOrder(), 0) << "the one leaving steps behind";
    view.SetBackground(40);
    EXPECT_EQ(view.currentIndex(), 2);
    // Called directly to end the fade of the background that has just left, so no frames need to
    // be run for it.
    pictures[0]->FullyHide();
    EXPECT_FALSE(pictures[0]->gameObject().activeSelf());

    // One background alone never changes.
    auto& single = set(1);
    single.Init(0);
    // Asking for the index already shown must not treat the same background as the one leaving,
    // which would hide the only picture there is.
    single.SetBackground(0);
    EXPECT_TRUE(pictures.back()->gameObject().activeSelf());
}

TEST_F(BackgroundSetTest, SlotsPastTheLastLevelStayEmpty) {
    eng::GameObject& holder = make("Templates");
    // The template sits under an inactive parent, so it stays out of play itself and only serves
    // the slots.
    holder.setActive(false);
    auto& tmpl = make("StageButton", &holder, true).add<game::SelectStageButtonController>();
    // Level indexes run from 0 to 199, so 199 is the last valid one, 200 the first past the end,
    // 260 well past it and -1 below the start.
    for (int id : {199, 200, 260, -1}) {
        SCOPED_TRACE(id);
        eng::GameObject& slot = make("Slot", nullptr, true);
        auto& updater = slot.add<game::SelectStageButtonUpdater>();
        updater.StageButtonTemplate = tmpl;
        // Template and level are both set before the first frame runs, because the updater decides
        // within the next two frames whether to fill its slot.
        updater.LevelID = id;
        step(2);
        EXPECT_EQ(slot.activeSelf(), id == 199);
        // A slot without a level must not only be switched off but also hold no button.
        EXPECT_EQ(updater.Button.isSet(), id == 199);
    }
}

}  // namespace

}  // namespace level_test
