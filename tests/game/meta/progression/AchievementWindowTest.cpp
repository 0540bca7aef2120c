// The achievement window on the real start screen: opened from its button, one row per kind on its
// first tier not claimed today, the rows' counts and bars, claims through the rows' buttons, the
// button's highlight, the glide to the first claimable row, the mouse's drag on the list, and how
// it looks at 16:9 and 4:3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/look/Look.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/util/TweenAction.hpp"
#include "game/meta/progression/AchievementButtonController.hpp"
#include "game/meta/progression/ArchievementController.hpp"
#include "game/meta/rewards/OpenChestPopupController.hpp"
#include "game/meta/rewards/ShopChestPref.hpp"
#include "support/LayoutRects.hpp"
#include "tests/game/meta/progression/AchievementTest.hpp"

namespace achievement_test {
namespace {

using game::AchievementItemController;
using game::ArchievementController;

// Drives the achievement window as a player would, with scripted clicks on the real start screen,
// and reads back what its rows show. Counters and claims are written straight to the store through
// the base fixture. A window already open has to be told of them with UpdateView, and the start
// screen's button with UpdateButton, while a scene loaded afterwards picks them up itself. The
// window holds one row for each catalogue entry, at the same index, and hides those not on the
// ladder. The helpers that look up the button or the window need startScreen to have run first.
class AchievementWindow : public AchievementTest {
protected:
    void startScreen() {
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        step(2);
    }
    /// Clicks the middle of the object's rectangle and lets the click land.
    void click(const eng::GameObject& target) {
        const eng::Vec2 centre = screenCentreOf(target);
        play(eng::InputScript{}.mouseDown(0, centre).mouseUp(1, centre));
        step(3);
    }
    // Looked up on each call, because every load of the start screen brings a new button.
    static eng::GameObject& button() {
        return eng::findFirst<game::AchievementButtonController>()->gameObject();
    }
    static bool lit() { return button().child("HighLight")->activeSelf(); }
    /// Opens the window with the start screen's button and lets its opening animation end.
    ArchievementController& open() {
        click(button());
        step(20);
        ArchievementController* window = ArchievementController::getAvailableAchievementPopup();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    /// The catalogue entries whose rows show, in order.
    static std::vector<int> shown(const ArchievementController& window) {
        std::vector<int> out;
        for (const auto& row : window.achievements)
            if (row && row->gameObject().activeSelf()) out.push_back(row->achievementID);
        return out;
    }
    // Works for hidden rows too, as the row's index is the catalogue entry's index.
    static AchievementItemController& row(const ArchievementController& window, std::string_view name) {
        return *window.achievements[static_cast<std::size_t>(entry(name))];
    }
    // Inactive texts are included, so a label can be read on a row that is not showing.
    static std::string text(const AchievementItemController& r, const char* child) {
        return r.gameObject().child(child)->getInChildren<eng::Text>(true)->text();
    }
    static float bar(const AchievementItemController& r) {
        return r.gameObject().find("Count/Process/Top")->get<eng::Image>()->fillAmount();
    }
    // 1 is the top of the list and 0 the bottom.
    static float listPosition(const ArchievementController& window) {
        return window.scrollRect->normalizedPosition().y;
    }
    /// The first tier of every kind: the ladder of a new day.
    static std::vector<int> firstTiers() {
        // Takes an entry wherever the type differs from the one before, which relies on the tiers
        // of a kind standing together in the catalogue. Types 0, 0, 1, 1, 1, 2 would give the
        // entries 0, 2 and 5.
        std::vector<int> out;
        int last = -1;
        const auto& entries = list().archievements;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].type != last) {
                out.push_back(static_cast<int>(i));
                last = entries[i].type;
            }
        return out;
    }
};

TEST_F(AchievementWindow, EachKindShowsItsFirstTierNotClaimedToday) {
    startScreen();
    ArchievementController& window = open();
    EXPECT_TRUE(window.gameObject().activeInHierarchy());
    // All rows exist from the start, the hidden ones included; the ladder only decides which are
    // active.
    EXPECT_EQ(window.achievements.size(), 32u);
    EXPECT_EQ(shown(window), firstTiers()) << "a new day: every kind on its first tier";
    EXPECT_EQ(window.gameObject().child("Content")->transform().localScale().x, 1) << "opened";

    // Claiming the first kill tier brings the second in its place.
    setCounter("KillEnemyArchievement50", 50);
    // The counter was changed without the window knowing, so the row has to be refreshed before
    // its claim button can be clicked.
    window.UpdateView();
    step();
    click(*row(window, "KillEnemyArchievement50").gameObject().child("Claim"));
    // firstTiers reads only the catalogue, not the claims, so it still gives the ladder of a new
    // day and just the kill kind's place has to be changed.
    std::vector<int> expected = firstTiers();
    expected[0] = entry("KillEnemyArchievement150");
    EXPECT_EQ(shown(window), expected);
    EXPECT_EQ(game::GamePref::getCoin(), 100);

    // A kind whose tiers are all claimed today shows no row.
    claimedToday("HighScoreArchievement2");
    claimedToday("HighScoreArchievement10");
    window.UpdateView();
    // The rows are refreshed one by one as well: the ladder must still hold after that, with no
    // hidden row bringing itself back.
    for (const auto& r : window.achievements) r->UpdateView();
    // High scores are the third kind, so their row is the one at index 2.
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(shown(window), expected);

    // Closed and opened again, it is the same window.
    click(*window.gameObject().find("Content/Close"));
    step(20);
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_EQ(&open(), &window);
    // Inactive windows are counted too, so a second one left hidden would be noticed.
    EXPECT_EQ(eng::findAll<ArchievementController>(true).size(), 1u);
}

TEST_F(AchievementWindow, ARowShowsItsCountBarRewardAndKind) {
    // A record restarts for the day when it is first loaded, so all are loaded before any number
    // is set; a later restart could wipe what the test wrote.
    loadAll();
    setCounter("KillEnemyArchievement50", 20);
    setCounter("UseItemArchievement10", 60);
    achievement("PlayMultiplayerModeAchievement1").rewardedCount().setValue(2);
    achievement("WinMultiplayerModeAchievement1").rewardedCount().setValue(2);
    setCounter("WinMultiplayerModeAchievement1", 1);
    startScreen();
    ArchievementController& window = open();
    struct Case {
        const char* name;
        const char* count;
        float bar;
        bool claimable;
        const char* order;
    };
    // 20 of 50 fills 0.4 of the bar, and 60 of 10 is shown as 10 with a full bar. The multiplayer
    // rows add the rewards already taken to the counter: 2 taken and a counter of 0 read 2/3, a
    // counter of 1 makes it 3/3. Their bar follows the counter alone, so it is empty at 2/3.
    const Case cases[] = {
        {"KillEnemyArchievement50", "<color=\"#00ffff\">20</color>/50", 0.4f, false, "1"},
        {"UseItemArchievement10", "<color=\"#00ffff\">10</color>/10", 1, true, "4"},
        {"PlayMultiplayerModeAchievement1", "<color=\"#00ffff\">2</color>/3", 0, false, "13"},
        {"WinMultiplayerModeAchievement1", "<color=\"#00ffff\">3</color>/3", 1, true, "14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AchievementItemController& r = row(window, c.name);
        EXPECT_EQ(text(r, "Count"), c.count);
        EXPECT_FLOAT_EQ(bar(r), c.bar);
        EXPECT_EQ(r.IsClaimable, c.claimable);
        EXPECT_EQ(r.gameObject().child("Claim")->activeSelf(), c.claimable);
        EXPECT_EQ(r.gameObject().child("Nonclaim")->activeSelf(), !c.claimable);
        EXPECT_EQ(text(r, "Order"), c.order);
        EXPECT_EQ(text(r, "Description"), achievement(c.name).description());
        EXPECT_EQ(text(r, "Coin"), std::to_string(achievement(c.name).getBonusCoin()));
    }
    EXPECT_FALSE(row(window, "KillEnemyArchievement50").ChestTranform->activeSelf());
    // This tier's row is hidden at the moment, so the chest's own flag is checked, not whether it
    // is visible.
    EXPECT_TRUE(row(window, "KillEnemyArchievement500").ChestTranform->activeSelf());

    // A daily row claimed today hides itself, wherever the ladder would put it.
    claimedToday("KillEnemyArchievement50");
    AchievementItemController& claimed = row(window, "KillEnemyArchievement50");
    claimed.UpdateView();
    EXPECT_FALSE(claimed.gameObject().activeSelf());
}

TEST_F(AchievementWindow, TheHighlightShowsWhileARewardWaitsAndGoesWithTheLastClaim) {
    startScreen();
    EXPECT_FALSE(lit()) << "a new player";
    setCounter("KillEnemyArchievement50", 50);
    setCounter("HeadshotArchievement30", 30);
    // The counters were written after the screen had come, so the button has to be asked to look
    // again. The claims below change the highlight without such a call.
    game::AchievementButtonController::UpdateButton();
    EXPECT_TRUE(lit());
    ArchievementController& window = open();
    click(*row(window, "KillEnemyArchievement50").gameObject().child("Claim"));
    EXPECT_TRUE(lit()) << "the headshots still wait";
    click(*row(window, "HeadshotArchievement30").gameObject().child("Claim"));
    EXPECT_FALSE(lit());
    EXPECT_EQ(game::GamePref::getCoin(), 200);
    // A second tap on a claimed row's place pays nothing.
    row(window, "HeadshotArchievement30").claim();
    EXPECT_EQ(game::GamePref::getCoin(), 200);
}

TEST_F(AchievementWindow, AChestRewardIsGrantedAndOpensInFrontOfTheWindow) {
    loadAll();
    // With the tiers of 30 and 150 claimed, the first one left is 500, so its row shows and, at
    // 500 of 500, can be claimed.
    claimedToday("HeadshotArchievement30");
    claimedToday("HeadshotArchievement150");
    setCounter("HeadshotArchievement500", 500);
    startScreen();
    EXPECT_TRUE(lit()) << "lit as the start screen comes";
    ArchievementController& window = open();
    const AchievementItemController& top = row(window, "HeadshotArchievement500");
    ASSERT_TRUE(top.gameObject().activeSelf()) << "the headshots' last tier heads its kind";
    EXPECT_TRUE(top.ChestTranform->activeSelf());
    EXPECT_EQ(top.ChestImage->sprite(), game::ShopChestList::chests()[1].getImage());
    click(*top.gameObject().child("Claim"));
    step(20);
    // The claim stores the chest and pays its 600 coins at once; the chest's own coins come only
    // when it is opened, which also takes the stored count from 1 back to 0.
    EXPECT_EQ(game::ShopChestPref::getChest(1), 1);
    EXPECT_EQ(game::GamePref::getCoin(), 600);
    auto* chest = eng::findFirst<game::OpenChestPopupController>();
    ASSERT_NE(chest, nullptr) << "the chest opens at once";
    // The addresses are compared: the popup must point at the catalogue's own chest.
    EXPECT_EQ(chest->chest, &game::ShopChestList::chests()[1]);
    // The player can reach its open button: nothing of the achievement window lies over it.
    click(*chest->OpenButtonTransform);
    EXPECT_EQ(game::ShopChestPref::getChest(1), 0) << "opened";
    EXPECT_EQ(game::GamePref::getCoin(), 600 + game::ShopChestList::chests()[1].RewardCoin);
}

TEST_F(AchievementWindow, ItGlidesToTheFirstClaimableRowAsItOpens) {
    loadAll();
    setCounter("OnlinePlayAllinAchievement1", 1);
    startScreen();
    // Not open(), which would let 20 more frames pass: the position is wanted while the list is
    // still at the top.
    click(button());
    ArchievementController& window = *ArchievementController::getAvailableAchievementPopup();
    EXPECT_FLOAT_EQ(listPosition(window), 1) << "it opens at the top";
    const AchievementItemController& last = row(window, "OnlinePlayAllinAchievement1");
    // Lets the opening animation finish before the target is asked for.
    step(25);
    const std::optional<float> target = window.scrollTarget(last);
    ASSERT_TRUE(target);
    EXPECT_NEAR(*target, 0, 0.01f) << "the last row is at the bottom";
    // Half way it is on its way, then it arrives and stays, the row in view.
    step(30);
    // Strictly between top and target, so a list that jumped straight to the row would fail here,
    // as would one that had not moved.
    EXPECT_LT(listPosition(window), 0.9f);
    EXPECT_GT(listPosition(window), *target);
    step(60);
    EXPECT_NEAR(listPosition(window), *target, 0.01f);
    const eng::Rect shownRow = testing_support::worldRect(last.gameObject());
    const eng::Rect view = testing_support::worldRect(window.scrollRect->gameObject());
    // Half a unit of tolerance at either edge absorbs rounding in the layout.
    EXPECT_GE(shownRow.y, view.y - 0.5f);
    EXPECT_LE(shownRow.y + shownRow.height, view.y + view.height + 0.5f);
}

TEST_F(AchievementWindow, NothingToClaimOrNowhereToGoLeavesTheListWhereItIs) {
    startScreen();
    ArchievementController& window = open();
    // Well past the moment at which a glide would have begun; the drag test finds one running 25
    // frames after the click.
    step(90);
    EXPECT_FLOAT_EQ(listPosition(window), 1) << "nothing to claim";
    // The glide is a TweenAction on the window's object, so its absence means nothing is moving
    // the list.
    EXPECT_TRUE(window.gameObject().get<game::TweenAction>() == nullptr);

    // A list no taller than its row has no position to glide to.
    setCounter("KillEnemyArchievement50", 50);
    window.UpdateView();
    AchievementItemController& first = row(window, "KillEnemyArchievement50");
    eng::RectTransform& rows = *window.scrollRect->content();
    // The content becomes exactly as high as one row, which leaves no distance to scroll. The row
    // itself can be claimed, so the height is the only reason for there being no target.
    rows.setSizeDelta({rows.sizeDelta().x, first.gameObject().rectTransform()->rect().height});
    first.gameObject().rectTransform()->setAnchoredPosition({0, 0});
    EXPECT_FALSE(window.scrollTarget(first));
    // Asked to scroll outright, the window must take the empty target as a reason to start no
    // glide.
    window.ApplyScrollRect();
    EXPECT_TRUE(window.gameObject().get<game::TweenAction>() == nullptr);
}

TEST_F(AchievementWindow, TheMouseDragsTheListAndTakesItFromTheGlide) {
    loadAll();
    setCounter("OnlinePlayAllinAchievement1", 1);
    startScreen();
    ArchievementController& window = open();
    step(2);
    // Without a glide under way the rest of the test would prove nothing, so this one is fatal.
    ASSERT_TRUE(window.gameObject().get<game::TweenAction>() != nullptr) << "gliding";
    // The mouse pulls the list down: the glide gives way and the list follows the pointer.
    const eng::Vec2 centre = screenCentreOf(window.scrollRect->gameObject());
    // The glide heads for the last row and lowers this value, so a rise above it can only come
    // from the drag.
    const float before = listPosition(window);
    play(eng::InputScript{}.drag(0, -1, centre, centre + eng::Vec2{0, -200}, 12));
    step(14);
    EXPECT_GT(listPosition(window), before);
    // Time enough for a glide that was merely held up to show itself again.
    step(90);
    EXPECT_TRUE(window.gameObject().get<game::TweenAction>() == nullptr) << "the glide gave way";
}

TEST_F(AchievementWindow, TheWindowFitsAndReadsAt16By9And4By3) {
    loadAll();
    // One unfinished row and two claimable ones, so both looks of a row are in the picture.
    setCounter("KillEnemyArchievement50", 32);
    setCounter("UseItemArchievement10", 10);
    setCounter("HeadshotArchievement30", 30);
    for (eng::Vec2 screen : {eng::Vec2{1280, 720}, eng::Vec2{800, 600}}) {
        SCOPED_TRACE(screen.x);
        // Set before the scene loads, so that the start screen and the window are laid out for
        // this size.
        eng::Screen::set(static_cast<int>(screen.x), static_cast<int>(screen.y), 96);
        startScreen();
        ArchievementController& window = *ArchievementController::showAchievementPopup();
        // Long enough for the opening animation and the glide, so the frame is drawn with the
        // window at rest.
        step(110);
        auto frame = render();
        keepForLooking(*frame, "achievements-" + std::to_string(static_cast<int>(screen.x)));
        const eng::GameObject& content = *window.gameObject().child("Content");
        const eng::Rect box = testing_support::worldRect(content);
        // World positions are measured from the middle of the canvas, so its edges lie at plus and
        // minus half its size.
        const auto canvas = window.gameObject().parent()->rectTransform()->rect();
        EXPECT_GE(box.x, -canvas.width / 2);
        EXPECT_LE(box.x + box.width, canvas.width / 2);
        EXPECT_GE(box.y, -canvas.height / 2);
        EXPECT_LE(box.y + box.height, canvas.height / 2);
        // Every shown row keeps its texts inside it and its claim button clear of them.
        for (const auto& r : window.achievements) {
            // Hidden rows are not part of the layout being looked at.
            if (!r->gameObject().activeInHierarchy()) continue;
            SCOPED_TRACE(r->achievementID);
            const eng::Rect card = testing_support::worldRect(r->gameObject());
            const eng::Rect claim = testing_support::worldRect(*r->gameObject().child("Claim"));
            for (const char* part : {"Description", "Count", "Coin"}) {
                const eng::Rect ink =
                    testing_support::inkOf(*r->gameObject().child(part)->getInChildren<eng::Text>(true));
                // The text may start no further left than the card and must end before the claim
                // button's left edge. That holds for rows not yet claimable too, as the hidden
                // button still has its rectangle.
                EXPECT_GE(ink.x, card.x) << part;
                EXPECT_LE(ink.x + ink.width, claim.x) << part;
            }
        }
        testing_support::expectLabelsHaveRoom(window.gameObject());
        // Drawn, a claimable row's button is the main action's colour.
        const auto corners =
            row(window, "UseItemArchievement10").gameObject().child("Claim")->rectTransform()->worldCorners();
        // The canvas is 720 units high at either size, so a unit is 1 pixel at 1280x720 and about
        // 0.83 at 800x600. There a button corner at (100, -50) gives the point (120, -38), which
        // lands on pixel (500, 268).
        const float ppu = screen.y / 720;
        const eng::Vec2 inside = (corners[0] + eng::Vec2{20, 12}) * ppu + screen * 0.5f;
        // A difference of up to 4 steps in 255 still counts as the same colour.
        EXPECT_TRUE(testing_support::sameColor(
            pixelAt(*frame, static_cast<int>(inside.x), static_cast<int>(inside.y)), content::look::accent,
            4.0f / 255));
    }
}

}  // namespace
}  // namespace achievement_test
