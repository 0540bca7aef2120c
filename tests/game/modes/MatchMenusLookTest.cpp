// The endless match's cards as laid out and drawn: labels with room inside their buttons, the coin
// icon clear of its number, the revive offer without a gap whether or not its video button shows,
// and its way out readable.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "support/LayoutRects.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace endless_test {

namespace {

using eng::Rect;
using eng::Vec2;
using testing_support::expectLabelsHaveRoom;
using testing_support::inkOf;
using testing_support::worldRect;

/// WCAG contrast ratio of two opaque colours.
float contrast(eng::Color a, eng::Color b) {
    auto lum = [](eng::Color c) {
        auto ch = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * ch(c.r) + 0.7152f * ch(c.g) + 0.0722f * ch(c.b);
    };
    float x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

class MatchMenusLookTest : public EndlessMatchTest {};

TEST_F(MatchMenusLookTest, TheGameOverCardGivesItsLabelsAndCoinsRoom) {
    startMatch();
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "after doubling" : "with the double-coins button");
        match().gameOverMenu->setValue(1234, 99999);
        if (doubled) match().gameOverMenu->DuplicateCoin();
        stepSeconds(1);
        eng::GameObject& card = *eng::findInScene("PopupCanvas/SafePanel/GameOverMenu/Window");
        keepForLooking(*render(), doubled ? "gameover-doubled" : "gameover");
        expectLabelsHaveRoom(card);
        eng::GameObject& coin = *card.find("Blocks/Param/Coin");
        Rect icon = worldRect(*coin.child("Icon")), number = inkOf(*coin.child("Value")->get<eng::Text>());
        EXPECT_GE(number.x, icon.x + icon.width + 10) << "the coin icon keeps clear of its number";
        // Nothing of the card's content crosses its edges.
        Rect window = worldRect(card);
        for (eng::Text* t : card.descendants<eng::Text>()) {
            Rect ink = inkOf(*t);
            EXPECT_GE(ink.x, window.x) << t->gameObject().path();
            EXPECT_LE(ink.x + ink.width, window.x + window.width) << t->gameObject().path();
        }
    }
}

TEST_F(MatchMenusLookTest, TheReviveOfferHasNoGapWithOrWithoutItsVideoButton) {
    startMatch();
    killEnemy(false);
    killPlayer();
    stepSeconds(game::PlayingSceneController::kDeathDelay + 0.6f);
    eng::GameObject& offer = match().saveMeMenu->gameObject();
    ASSERT_TRUE(offer.activeSelf());
    eng::GameObject& panel = *offer.child("Panel");
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "with the video button" : "without it");
        panel.child("VideoButton")->setActive(video);
        step();
        keepForLooking(*render(), video ? "revive-video" : "revive");
        expectLabelsHaveRoom(panel);
        // From the title down to the way out, what shows is spaced evenly, and the card ends as far
        // below its last item as it starts above its first.
        std::vector<Rect> items;
        for (const char* name : {"Title", "Time", "CoinButton", "VideoButton", "Close"})
            if (panel.child(name)->activeSelf()) items.push_back(worldRect(*panel.child(name)));
        ASSERT_EQ(items.size(), video ? 5u : 4u);
        std::vector<float> gaps;
        for (std::size_t i = 1; i < items.size(); ++i)
            gaps.push_back(items[i - 1].y - (items[i].y + items[i].height));
        for (float g : gaps) EXPECT_NEAR(g, gaps[1], 1) << "gap between items";
        Rect card = worldRect(panel);
        EXPECT_NEAR(card.y + card.height - (items.front().y + items.front().height), items.back().y - card.y,
                    1);
    }
    // The way out is plain but readable on its face.
    eng::GameObject& close = *panel.child("Close");
    eng::Color face = close.child("Face")->get<eng::Image>()->color();
    eng::Color text = close.find("Face/Label")->get<eng::Text>()->color();
    EXPECT_GE(contrast(face, text), 4.5f);
}

TEST_F(MatchMenusLookTest, ThePauseMenuGivesItsLabelsRoom) {
    startMatch();
    match().PauseMenu->Show();
    step(30);
    keepForLooking(*render(), "pause");
    expectLabelsHaveRoom(match().PauseMenu->gameObject());
}

}  // namespace

}  // namespace endless_test
