// The revive offer's touch switch: every text and image under it takes touches while it is open and
// none once it has answered, but graphics marked ChangeExclude keep what they had (the scene marks
// its shadows, icons and labels, which never take touches).
#include "engine/ui/Graphic.hpp"
#include "game/combat/body/ChangeExclude.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace endless_test {

namespace {

class ReviveOfferTouchTest : public EndlessMatchTest {};

TEST_F(ReviveOfferTouchTest, MarkedGraphicsKeepTheirOwnTouchSetting) {
    auto& m = startMatch();
    eng::GameObject& offer = m.saveMeMenu->gameObject();
    eng::Graphic* title = offer.find("Panel/Title")->get<eng::Graphic>();
    eng::Graphic* coinFace = offer.find("Panel/CoinButton/Face")->get<eng::Graphic>();
    ASSERT_TRUE(title && coinFace);
    ASSERT_TRUE(title->gameObject().get<game::ChangeExclude>());
    ASSERT_FALSE(title->raycastTarget());
    coinFace->gameObject().add<game::ChangeExclude>();
    ASSERT_TRUE(coinFace->raycastTarget());

    killEnemy(false);
    killPlayer();
    stepSeconds(game::PlayingSceneController::kDeathDelay + 0.1f);
    ASSERT_TRUE(offer.activeSelf());
    EXPECT_TRUE(offer.find("Panel/Time")->get<eng::Graphic>()->raycastTarget());
    EXPECT_TRUE(offer.find("Panel/VideoButton/Face")->get<eng::Graphic>()->raycastTarget());
    EXPECT_FALSE(title->raycastTarget());
    EXPECT_FALSE(offer.find("Panel/CoinButton/Shadow")->get<eng::Graphic>()->raycastTarget());

    m.saveMeMenu->closeMenu();
    for (eng::Graphic* g : offer.descendants<eng::Graphic>(true))
        if (g != coinFace) {
            EXPECT_FALSE(g->raycastTarget()) << g->gameObject().path();
        }
    EXPECT_TRUE(coinFace->raycastTarget());
}

}  // namespace

}  // namespace endless_test
