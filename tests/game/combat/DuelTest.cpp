// Two fighters in the arena: shots drawn, released and reloaded, hits relayed as damage with head
// hits doubled, one death per fighter, the ragdoll and the corpse's removal.
#include <cmath>
#include <vector>

#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/combat/fighter/CharacterDamageReceiver.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::ArrowController;
using game::HealthChangeType;
using game::StickmanArcherCharacter;
using game::StickmanArcherController;

namespace {

// Drives two placed fighters through a whole fight: standing, drawing, shooting, being hit, dying
// and leaving a corpse. Some tests shoot real arrows through shotsToKill(), while others call the
// damage receiver, the archer or the health bar directly to reach one state at once. SetUp() puts
// the player on the left and the enemy on the right, and deaths_ counts the enemy's onDie alone.
// Timing is checked in steps, 60 to the second.
class Duel : public combat_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        player_ = &place("Bowman", -300, true);
        enemy_ = &place("Bowman", 300, false);
        enemy_->onDie.addListener([this] { ++deaths_; });
        step();
    }
    int liveArrows() const { return countLive<ArrowController>(); }
    /// Shoots at the enemy's bone until it dies or `maxShots` ran; returns the shots it took.
    int shotsToKill(const std::string& boneName, int maxShots) {
        for (int shot = 1; shot <= maxShots; ++shot) {
            // Read anew for each shot, so the wait below ends on the damage of this shot and not
            // of an earlier one.
            float before = enemy_->health->currentHealth;
            EXPECT_TRUE(stepUntil([&] { return player_->archer()->isShootable(); }, 120));
            shootAt(*player_, centreOf(*enemy_, boneName));
            EXPECT_TRUE(stepUntil([&] { return enemy_->health->currentHealth < before; }, 180)) << "shot " << shot;
            // Checked after the health has dropped, so the killing shot is included in the count.
            if (!enemy_->archer()->alive()) return shot;
        }
        // Matches no expected count, so a fighter that outlives maxShots fails the comparison in
        // the caller.
        return -1;
    }

    StickmanArcherCharacter* player_ = nullptr;
    StickmanArcherCharacter* enemy_ = nullptr;
    int deaths_ = 0;
};

TEST_F(Duel, FightersStandOnTheirSidesFacingEachOtherWithALoadedBow) {
    StickmanArcherController& p = *player_->archer();
    StickmanArcherController& e = *enemy_->archer();
    EXPECT_EQ(p.gameObject().layer(), Layers::number("StickmanA"));
    EXPECT_EQ(e.gameObject().layer(), Layers::number("StickmanB"));
    // Facing is carried by the sign of the x scale: the enemy is the same figure mirrored.
    EXPECT_GT(p.transform().lossyScale().x, 0);
    EXPECT_LT(e.transform().lossyScale().x, 0);
    ASSERT_EQ(p.arrowPosition.size(), 1u) << "the normal variant's one anchor";
    EXPECT_TRUE(p.isShootable());
    EXPECT_TRUE(p.anim()->isPlaying("Idle"));
    EXPECT_EQ(enemy_->health->currentHealth, 200);
}

struct KillCase {
    const char* bone;
    int shots;
    bool headshot;
};

// Adds the parameter to the Duel fixture, so each KillCase runs as a test of its own with fresh
// fighters and deaths_ back at 0.
class DuelKill : public Duel, public ::testing::WithParamInterface<KillCase> {};

TEST_P(DuelKill, ShotsKillInTheHitsTheDamageImpliesHeadHitsCountingDouble) {
    {
        KillCase c = GetParam();
        // The limit of 4 lies above both expected counts, so a fighter that takes too many hits
        // shows up as a wrong number rather than as a cut-off loop.
        EXPECT_EQ(shotsToKill(c.bone, 4), c.shots);
        EXPECT_EQ(enemy_->lastHitHeadshot, c.headshot);
        EXPECT_EQ(enemy_->headshot, c.headshot);
        // Each hit adds one entry, and the last one tells how the killing hit was classed.
        ASSERT_EQ(enemy_->healthChanges.size(), std::size_t(c.shots));
        EXPECT_EQ(enemy_->healthChanges.back(), c.headshot ? HealthChangeType::headshot : HealthChangeType::damage);
        EXPECT_EQ(enemy_->health->currentHealth, 0);
        EXPECT_EQ(deaths_, 1);
        ASSERT_TRUE(enemy_->lastImpactInfo.has_value());
        // The arrow flies from x = -300 towards x = 300, so a push along its path has a positive
        // x.
        EXPECT_GT(enemy_->lastImpactInfo->Force.x, 0) << "the push follows the arrow";
        // The corpse: on the corpse layer, moved out under the arena canvas, bones falling.
        GameObject& body = enemy_->archer()->gameObject();
        EXPECT_EQ(body.parent(), &arena());
        EXPECT_EQ(bone(*enemy_, "Head_HHH").layer(), Layers::number("Corpse"));
        // Measured before the body has had time to fall; 90 steps later the head must be more than
        // 60 lower.
        float headY = centreOf(*enemy_, "Head_HHH").y;
        step(90);
        EXPECT_LT(centreOf(*enemy_, "Head_HHH").y, headY - 60) << "the body collapses";
        EXPECT_FALSE(body.get<Animation>()->enabled()) << "a corpse's clips stay off";
    }
}

// Health 200 and arrows of 100: one head hit (200) kills, a body hit takes two.
INSTANTIATE_TEST_SUITE_P(HeadAndBody, DuelKill,
                         ::testing::Values(KillCase{"Head_HHH", 1, true}, KillCase{"BackBone_BBB", 2, false}));

TEST_F(Duel, TwoHitsInOneStepEmptyTheBarOnceAndRaiseOneDeath) {
    auto* receiver = enemy_->archer()->gameObject().get<game::CharacterDamageReceiver>();
    ASSERT_NE(receiver, nullptr);
    Collision2D hit;
    hit.otherCollider = bone(*enemy_, "Head_HHH", true).get<Collider2D>();
    hit.relativeVelocity = {-400, 0};
    int bars = 0;
    // The bar has an onDie of its own, apart from the fighter's that deaths_ counts, and each must
    // be raised once.
    enemy_->health->onDie.addListener([&] { ++bars; });
    // The first hit takes 300 from 200 and the health stops at 0. The second comes before any
    // step, so the fighter must already count as dead within the same frame.
    receiver->beHit(150, hit);  // 300 on the head
    receiver->beHit(150, hit);
    EXPECT_EQ(enemy_->health->currentHealth, 0);
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(deaths_, 1);
    EXPECT_FALSE(enemy_->archer()->alive());
    step();
    // A frame later the corpse can still be struck, and this must neither lower the health below 0
    // nor raise another death.
    receiver->beHit(150, hit);
    EXPECT_EQ(enemy_->health->currentHealth, 0);
    EXPECT_EQ(deaths_, 1);
}

TEST_F(Duel, ADeadArcherIgnoresAimIdleAndShots) {
    // A null collider stands for a death without a struck bone.
    enemy_->die(nullptr, {50, 50});
    StickmanArcherController& archer = *enemy_->archer();
    step(2);
    int pulls = 0;
    archer.onBowPulling.addListener([&] { ++pulls; });
    archer.bowling(1, 1);
    archer.idle();
    archer.shot(500, 180, Vec3(NAN, NAN, 0));
    step(30);
    EXPECT_EQ(pulls, 0);
    EXPECT_FALSE(archer.anim()->isPlaying("Pulling"));
    EXPECT_FALSE(archer.anim()->isPlaying("Shot"));
    EXPECT_EQ(liveArrows(), 0);
    EXPECT_FALSE(archer.gameObject().get<Animation>()->enabled());
    // Thawing normally brings the clips back, so the pair is run on a corpse to see that its
    // Animation stays disabled.
    enemy_->setFreeze(true);
    enemy_->setFreeze(false);
    EXPECT_FALSE(archer.gameObject().get<Animation>()->enabled()) << "unfreezing never re-animates a corpse";
}

TEST_F(Duel, AReleaseShootsAfterTheShotDelayAndReloads) {
    StickmanArcherController& archer = *player_->archer();
    int shots = 0;
    archer.OnArrowShoot.addListener([&] { ++shots; });

    // A negative force is refused outright: the archer stays in Idle and no shot is started.
    archer.shot(-1, 10, Vec3(NAN, NAN, 0));
    EXPECT_TRUE(archer.anim()->isPlaying("Idle"));
    EXPECT_FALSE(archer.anim()->isPlaying("Shot"));

    archer.bowling(0.9f, 0.55f);
    // The NaN coordinates mean that no aim point is given, so the arrow leaves with the force
    // itself as its speed, checked as 450 below.
    archer.shot(450, 10, Vec3(NAN, NAN, 0));
    archer.shot(450, 10, Vec3(NAN, NAN, 0));  // within the delay: dropped
    EXPECT_TRUE(archer.anim()->isPlaying("Shot"));
    EXPECT_EQ(liveArrows(), 0) << "the projectile waits for the release in the clip";
    // The arrow leaves at 0.4 of delayShot, here turned into steps, rounded up and given one more
    // so that the release has surely passed.
    step(int(std::ceil(0.4f * archer.delayShot * 60)) + 1);
    EXPECT_EQ(liveArrows(), 1);
    // One arrow and one event after two calls show that the second shot was dropped, not queued.
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(archer.isShootable()) << "the anchor empties";
    auto* arrow = findFirst<ArrowController>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->gameObject().layer(), Layers::number("ArrowA"));
    EXPECT_NEAR(arrow->gameObject().get<Rigidbody2D>()->velocity().length(), 450, 5) << "no aim point: the force";
    // Loading starts from the release, so after arrowLoadingTime the anchor holds an arrow again.
    step(int(archer.arrowLoadingTime * 60) + 1);
    EXPECT_TRUE(archer.isShootable());
    EXPECT_TRUE(archer.anim()->isPlaying("Idle")) << "idle follows the shot";
}

TEST_F(Duel, TheStringRunsFromEachTipToTheNockAsTheBowIsDrawnLetGoAndDisturbed) {
    StickmanArcherController& archer = *player_->archer();
    Transform& nock = bone(*player_, "Nock").transform();
    struct Half {
        const char* line;
        const char* tip;
    };
    auto expectStrung = [&](const char* when) {
        for (Half h : {Half{"String1", "Tip1"}, Half{"String2", "Tip2"}}) {
            auto& line = *bone(*player_, h.line).rectTransform();
            // Each half is a rect laid along its own x axis, so its local origin should sit on the
            // tip and the point one width along on the nock.
            Vec2 start = line.transformPoint({0, 0}), end = line.transformPoint({line.rect().width, 0});
            Vec2 tip = bone(*player_, h.tip).transform().position().xy();
            EXPECT_LT((start - tip).length(), 0.05f) << when << ": " << h.line << " leaves its tip";
            EXPECT_LT((end - nock.position().xy()).length(), 0.05f) << when << ": " << h.line << " misses the nock";
        }
    };
    // A copy of the resting position in the nock's own parent space, against which the draw is
    // measured.
    const Vec2 slack = nock.localPosition().xy();
    expectStrung("standing");
    archer.bowling(1, 0.6f);
    step(30);
    EXPECT_GT((nock.localPosition().xy() - slack).length(), 10) << "a full draw pulls the nock back";
    expectStrung("drawn");
    archer.idle();
    step(30);
    expectStrung("let go");
    // Whatever else moves a half of the string, the next frame lays it again.
    bone(*player_, "String1").rectTransform()->setLocalPosition({40, 40, 0});
    // Both halves are moved off their places, and the single step that follows must be enough to
    // restore them.
    bone(*player_, "String2").rectTransform()->setLocalAngle(75);
    step();
    expectStrung("disturbed");
}

TEST_F(Duel, AKilledFightersRagdollComesToRestAndSleepsOnTheGround) {
    // Each side dies facing its own way; the corpse lands, stops and sleeps well before it goes.
    for (StickmanArcherCharacter* fighter : {enemy_, player_}) {
        SCOPED_TRACE(fighter == player_ ? "facing right" : "facing left");
        GameObject& corpse = fighter->archer()->gameObject();
        // Far more than the 200 health, so it kills at once without a blow, and the ragdoll falls
        // under its own weight.
        fighter->health->addHealth(-1000);
        ASSERT_FALSE(fighter->archer()->alive());
        std::vector<Rigidbody2D*> bones;
        for (Rigidbody2D* b : corpse.descendants<Rigidbody2D>())
            if (b->hasBody() && b->bodyType() == BodyType::Dynamic) bones.push_back(b);
        // Besides fixing the number of falling bones, this keeps asleep() from being true merely
        // because the list is empty.
        ASSERT_EQ(bones.size(), 14u);
        auto asleep = [&] {
            for (Rigidbody2D* b : bones)
                if (b->isAwake()) return false;
            return true;
        };
        step(30);
        EXPECT_FALSE(asleep()) << "still falling";
        // With the 30 steps above and the 60 below, a pass ends at most 8.5 seconds after the
        // death. The corpse is removed after 12, so the raw pointers in bones stay valid
        // throughout.
        ASSERT_TRUE(stepUntil(asleep, 7 * 60)) << "asleep within seven and a half seconds of the blow";
        for (Rigidbody2D* b : bones) {
            EXPECT_LT(b->transform().position().y, kGround + 120) << b->gameObject().name() << " lies down";
            EXPECT_GT(b->transform().position().y, kGround - 5) << b->gameObject().name() << " on the ground";
        }
        step(60);
        EXPECT_TRUE(asleep()) << "nothing wakes a corpse at rest";
    }
}

TEST_F(Duel, TheCorpseGoesTwelveSecondsAfterDeathUnlessImmortal) {
    // Taken before the death, because the Ref is what later tells whether the corpse has been
    // removed.
    Ref<GameObject> corpse(enemy_->archer()->gameObject());
    enemy_->health->addHealth(-1000);
    auto alpha = [&] {
        auto* group = corpse ? corpse->get<eng::CanvasGroup>() : nullptr;
        // A corpse without a CanvasGroup counts as fully opaque. So does one that is gone, which
        // is why the fade check is preceded by a check that the corpse exists.
        return group ? group->alpha() : 1.0f;
    };
    step(int(10.9f * 60));
    EXPECT_EQ(alpha(), 1) << "whole until its last second";
    // 654 + 36 = 690 steps are 11.5 seconds, halfway through a fade from 11 to 12, hence an alpha
    // near 0.5.
    step(int(0.6f * 60));
    EXPECT_TRUE(corpse);
    EXPECT_NEAR(alpha(), 0.5f, 0.1f) << "then fading out";
    step(60);
    EXPECT_FALSE(corpse);

    player_->immortal = true;
    player_->health->addHealth(-1000);
    // Runs past the 12 seconds after which a mortal fighter's corpse would be gone.
    step(13 * 60);
    EXPECT_TRUE(player_->archer()->alive()) << "an immortal fighter keeps standing";
    EXPECT_FALSE(player_->health->gameObject().activeSelf()) << "with its bar empty and hidden";
    // An emptied bar cannot be refilled, whether healing goes through the bar itself or through
    // the fighter, which reports false.
    player_->health->addHealth(50);
    EXPECT_EQ(player_->health->currentHealth, 0);
    EXPECT_FALSE(player_->addHealth(50));
}

}  // namespace
