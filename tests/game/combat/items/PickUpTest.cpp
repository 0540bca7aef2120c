// Pick-ups taken by a fighter's real projectiles: the four stock pick-ups act at once (shield,
// heal, freeze of the other side, one free power shot) and burst; the heal pick-up goes to the first
// claim only; a "video" pick-up draws one of the four or, for the player, plays a video for the
// video reward's offer.
#include <functional>
#include <set>
#include <string>

#include "content/templates/ItemTemplates.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/Services.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/combat/fighter/FreezeElement.hpp"
#include "game/combat/items/HealthItemController.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/meta/rewards/VideoRewardController.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::ArrowController;
using game::FreezeElement;
using game::ShieldController;
using game::StickmanArcherCharacter;
using game::VideoRewardController;

namespace {

class PickUp : public combat_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        setStore(PreferenceStore::inMemory());
        player_ = &place("Bowman", -300, true);
        enemy_ = &place("Bowman", 300, false);
        step();
    }
    void TearDown() override {
        FighterTest::TearDown();
        setStore(nullptr);
    }
    /// A pick-up made from its template in mid-air at `at`.
    GameObject& pickUp(const char* name, Vec2 at = kSpot) {
        GameObject& o = instantiate(*Resources::loadTemplate(name), &arena());
        o.transform().setPosition(at);
        step();
        return o;
    }
    /// The shooter looses an arrow through `at` and the arrow flies on for a while.
    void shootThrough(StickmanArcherCharacter& shooter, Vec2 at = kSpot) {
        ASSERT_TRUE(stepUntil([&] { return shooter.archer()->isShootable(); }, 120));
        shootAt(shooter, at, 20);
        step(90);
    }
    /// A bubble that outlasts the test: arrows that fly on past a pick-up must not end the fighter.
    static void guard(StickmanArcherCharacter& c) { ASSERT_TRUE(c.addShield(true, false, 1000)); }
    /// Arrows in the arena that have been shot.
    static int arrowsInFlightOrStuck() { return static_cast<int>(findAll<ArrowController>().size()); }

    static constexpr Vec2 kSpot{-80, 20};
    StickmanArcherCharacter* player_ = nullptr;
    StickmanArcherCharacter* enemy_ = nullptr;
};

}  // namespace

TEST_F(PickUp, EachStockPickUpActsAtOnceForTheShooterAndBursts) {
    guard(*enemy_);
    struct Case {
        const char* item;
        std::function<void()> before;
        std::function<void()> check;
    };
    const Case cases[] = {
        {content::kShieldItem, [] {},
         [&] {
             auto bubbles = player_->gameObject().descendants<ShieldController>();
             ASSERT_EQ(bubbles.size(), 1u);
             EXPECT_EQ(bubbles.front()->duration, 5);
         }},
        {content::kHealthItem, [&] { player_->health->addHealth(-150); },
         [&] { EXPECT_EQ(player_->health->currentHealth, 150); }},
        {content::kFreezeItem, [] {},
         [&] {
             EXPECT_TRUE(enemy_->freeze());
             EXPECT_EQ(enemy_->gameObject().descendants<FreezeElement>().size(), 1u);
             EXPECT_FALSE(player_->freeze()) << "only the other side freezes";
         }},
        {content::kSuperArrowItem, [] {}, [&] { EXPECT_EQ(player_->archer()->weaponID, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        c.before();
        GameObject& item = pickUp(c.item);
        Ref<GameObject> taken(item);
        GameObject* burst = item.child("ExplodeParticle");
        ASSERT_NE(burst, nullptr);
        ASSERT_FALSE(burst->activeSelf());
        Ref<GameObject> burstRef(*burst);
        shootThrough(*player_);
        EXPECT_FALSE(taken) << "the pick-up went";
        ASSERT_TRUE(burstRef);
        EXPECT_TRUE(burstRef->activeSelf());
        EXPECT_EQ(burstRef->parent(), nullptr) << "the burst stays where the pick-up was";
        c.check();
        // The burst goes 5 s later.
        step(5 * 60);
        EXPECT_FALSE(burstRef);
    }
}

TEST_F(PickUp, TheFreeSuperArrowPowersTheNextShotOnly) {
    pickUp(content::kSuperArrowItem);
    shootThrough(*player_);
    ASSERT_EQ(player_->archer()->weaponID, 1);
    for (ArrowController* a : findAll<ArrowController>()) destroy(a->gameObject());
    step();
    shootThrough(*player_, {200, 100});
    EXPECT_EQ(arrowsInFlightOrStuck(), 2) << "the bow's power variant looses two arrows";
    EXPECT_EQ(player_->archer()->weaponID, 0);
}

TEST_F(PickUp, OfTwoProjectilesReachingAHealInOneStepOnlyOneTakesIt) {
    struct Case {
        const char* item;
        float healed;  // health after the heal of a fighter at 50
    };
    // The heal pick-up goes by its claim, the stock one by being on its way out.
    const Case cases[] = {{content::kHealItem, 200}, {content::kHealthItem, 150}};
    GameObject* arrowTemplate = Resources::loadTemplate(content::kArrowTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        player_->health->addHealth(50 - player_->health->currentHealth);
        enemy_->health->addHealth(50 - enemy_->health->currentHealth);
        Ref<GameObject> item(pickUp(c.item, {0, 0}));
        // One projectile of each side, on either side of it, flying in: both touch it in one step.
        for (StickmanArcherCharacter* shooter : {player_, enemy_}) {
            const float side = shooter == player_ ? -1.0f : 1.0f;
            auto& anchor = *shooter->archer()->arrowPosition.front()->rectTransform();
            GameObject* arrow =
                shooter->archer()->genNewArrow(*arrowTemplate, &arena(), anchor, side < 0 ? 0 : 180);
            ASSERT_NE(arrow, nullptr);
            arrow->setLayer(shooter == player_ ? content::layer::ArrowA : content::layer::ArrowB);
            arrow->transform().setPosition(Vec2{side * 60, 0});
            arrow->get<ArrowController>()->shot(600);
        }
        step(20);
        EXPECT_FALSE(item);
        const int healed =
            (player_->health->currentHealth == c.healed) + (enemy_->health->currentHealth == c.healed);
        EXPECT_EQ(healed, 1) << "one of them took it";
        EXPECT_EQ(player_->health->currentHealth + enemy_->health->currentHealth, 50 + c.healed);
        for (ArrowController* a : findAll<ArrowController>()) destroy(a->gameObject());
        step();
    }
}

TEST_F(PickUp, AClaimedHealPickUpRefusesEveryLaterClaim) {
    GameObject& heal = pickUp(content::kHealItem);
    auto* item = heal.get<game::HealthItemController>();
    game::ItemInterface& base = *item;
    EXPECT_TRUE(base.setOwner(Ref<GameObject>(player_->gameObject())));
    EXPECT_EQ(item->owner.get(), &player_->gameObject());
    step();
    EXPECT_TRUE(Ref<GameObject>(heal)) << "a claim through the base leaves it standing";
    EXPECT_FALSE(base.setOwner(Ref<GameObject>(enemy_->gameObject())));
    EXPECT_FALSE(item->setOwner(enemy_->gameObject()));
    EXPECT_EQ(item->owner.get(), &player_->gameObject());
}

TEST_F(PickUp, AVideoPickUpGrantsOneOfFourRewardsToAFighterThatTakesItAtOnce) {
    // The enemy side takes video rewards at once; which of the four depends on the draw.
    guard(*player_);
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 40 && seen.size() < 4; ++seed) {
        SCOPED_TRACE(seed);
        for (ShieldController* s : enemy_->gameObject().descendants<ShieldController>())
            destroy(s->gameObject());
        enemy_->health->addHealth(-150);
        player_->setFreeze(false);
        enemy_->archer()->weaponID = 0;
        enemy_->archer()->UpdateWeapon();
        step();
        Ref<GameObject> video(pickUp(content::kVideoItem, {80, 20}));
        Random::seed(seed);
        shootThrough(*enemy_, {80, 20});
        ASSERT_FALSE(video) << "the video pick-up goes whatever it grants";
        std::set<std::string> now;
        if (!enemy_->gameObject().descendants<ShieldController>().empty()) now.insert("shield");
        if (enemy_->health->currentHealth > 50) now.insert("heal");
        if (player_->freeze()) now.insert("freeze");
        if (enemy_->archer()->weaponID == 1) now.insert("power");
        EXPECT_EQ(now.size(), 1u);
        seen.insert(now.begin(), now.end());
        enemy_->health->addHealth(200);
        step(4 * 60);
    }
    EXPECT_EQ(seen.size(), 4u);
}

// The player's "video" pick-up plays a rewarded video; watched to the end, it opens the video reward's
// offer, which grants only when collected. A video not watched opens nothing.
TEST_F(PickUp, APlayersVideoPickUpPlaysAVideoThatOpensTheOfferOfTheVideoReward) {
    for (auto answer : {services::AdAnswer::Skipped, services::AdAnswer::Ready}) {
        SCOPED_TRACE(answer == services::AdAnswer::Ready ? "watched" : "skipped");
        services::LocalAdsOptions options;
        options.answer = answer;
        options.answerFrames = 2;
        services::ServiceSet set;
        set.ads = std::make_unique<services::LocalAds>(options);
        services::install(std::move(set));
        player_->forceUseVideoReward = false;
        player_->health->addHealth(-player_->health->currentHealth + 50);
        Ref<GameObject> video(pickUp(content::kVideoItem));
        shootThrough(*player_);
        EXPECT_FALSE(video);
        VideoRewardController* offer = VideoRewardController::instance.get();
        if (answer == services::AdAnswer::Ready) {
            ASSERT_NE(offer, nullptr);
            EXPECT_TRUE(offer->gameObject().activeInHierarchy());
            EXPECT_EQ(offer->offer().size(), 2u);
        } else {
            EXPECT_EQ(offer, nullptr);
        }
        EXPECT_EQ(player_->health->currentHealth, 50) << "nothing granted on the spot";
        EXPECT_TRUE(player_->gameObject().descendants<ShieldController>().empty());
        EXPECT_FALSE(enemy_->freeze());
        EXPECT_EQ(player_->archer()->weaponID, 0);
    }
    services::uninstall();
}

TEST_F(PickUp, AFreezeLastsThreeSecondsAndOnlyAForcedOneStartsAgain) {
    ASSERT_TRUE(player_->freezeEnemy(false));
    step();
    EXPECT_TRUE(enemy_->freeze());
    // The ice sits mirrored on a fighter facing left.
    FreezeElement* ice = enemy_->gameObject().descendants<FreezeElement>().front();
    EXPECT_LT(ice->transform().lossyScale().x, 0);
    step(60);
    EXPECT_FALSE(player_->freezeEnemy(false)) << "already frozen";
    EXPECT_TRUE(player_->freezeEnemy(true));
    step(2 * 60 + 30);
    EXPECT_TRUE(enemy_->freeze()) << "the forced freeze counts its 3 s afresh";
    step(40);
    EXPECT_FALSE(enemy_->freeze());
    EXPECT_TRUE(enemy_->gameObject().descendants<FreezeElement>(true).empty());

    // Death takes the ice away without thawing the corpse.
    ASSERT_TRUE(player_->freezeEnemy(false));
    step();
    enemy_->die();
    step();
    EXPECT_TRUE(enemy_->gameObject().descendants<FreezeElement>(true).empty());
    EXPECT_FALSE(player_->freezeEnemy(true)) << "nobody left to freeze";
}
