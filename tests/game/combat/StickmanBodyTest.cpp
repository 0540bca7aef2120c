// The fighter body: standing still while alive, taking a projectile in the head, and falling as a
// jointed ragdoll within its limits when it dies.
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "game/combat/body/StickmanDieAnimation.hpp"
#include "game/combat/body/StickmanRagdoll.hpp"
#include "game/combat/body/StickmanStartGenerator.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;
using game::ArrowController;
using game::StickmanRagdoll;
using game::StickmanStartGenerator;

namespace {

// Builds a template body frozen in its pose, shoots arrows at it, and turns it into a ragdoll to
// watch it fall. The order matters: a body has to be placed, put on its layer and held still
// before an arrow is aimed, because the shot is solved for where the head is at that moment.
// Whatever a test wants to compare, such as limits or positions, is recorded before the ragdoll
// replaces the hinges and rearranges the bones.
class StickmanBody : public combat_test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Centred at -20 and 40 high, the ground has its top at y = 0, which is where bodies are
        // placed.
        ground_ = &target("Ground", {0, -20}, {3000, 40}, content::layer::Default);
    }

    /// A body from the template standing on the ground at x, on the other side's layer, held in its
    /// pose as a live fighter's archer holds it.
    GameObject& standingBody(float x, bool leftFacing = false) {
        GameObject& body = instantiate(*Resources::loadTemplate(content::kStickmanBodyTemplate), &arena());
        body.transform().setPosition(Vec2{x, 0});
        // Facing left is a negative x scale on the body, which is why its joint limits have to be
        // mirrored once it becomes a ragdoll.
        body.transform().setLocalScale({leftFacing ? -1.0f : 1.0f, 1});
        for (GameObject* o : body.allDescendants()) o->setLayer(content::layer::StickmanB);
        // The loop covers only what lies below the body, so the body's own object is set
        // separately.
        body.setLayer(content::layer::StickmanB);
        auto* generator = body.get<StickmanStartGenerator>();
        // Hinges off and bodies static: gravity and hits then move nothing until the ragdoll takes
        // over.
        generator->enableJoints(false);
        generator->beStatic(true);
        return body;
    }
    static GameObject& bone(GameObject& body, const std::string& name) {
        for (GameObject* o : body.allDescendants())
            if (o->name() == name) return *o;
        // Recorded without ending the test; the body is returned because a reference has to be
        // bound to something.
        ADD_FAILURE() << "no bone " << name;
        return body;
    }
    // The collider sits on the bone's image node, not on the bone. Only bones that have such a
    // node may be asked for, since the child is used unchecked.
    static Collider2D& imageCollider(GameObject& body, const std::string& boneName) {
        return *bone(body, boneName).child(StickmanStartGenerator::colliderName)->get<Collider2D>();
    }
    /// The arrow from (x, y) at `angle`, solved to pass through the head's centre.
    ArrowController& shootAtHead(GameObject& body, Vec2 from, float angle) {
        // The body was just moved, so the transforms are synchronised before the centre is worked
        // out from the collider.
        Physics2D::syncTransforms();
        Collider2D& head = imageCollider(body, "Head_HHH");
        Vec2 centre = head.transform().transformPoint(head.offset());
        ArrowController& arrow = arrowAt(from, angle);
        step();
        // NaN is the answer when no speed at this angle reaches the point. It is an expectation
        // and not an assertion because this function has to return a value.
        float speed = arrow.angleToSpeedToDestination(angle, Vec3(centre));
        EXPECT_FALSE(std::isnan(speed));
        arrow.shot(speed);
        return arrow;
    }

    GameObject* ground_ = nullptr;
};

TEST_F(StickmanBody, StandsInItsPoseWithEveryBoneFittedAndKeptOffItsOwnBones) {
    GameObject& body = standingBody(0);
    // Keyed by path, because many nodes share a name and would overwrite each other's entry.
    std::map<std::string, Vec3> rest;
    for (GameObject* o : body.allDescendants()) rest[o->path()] = o->transform().position();
    step(60);
    for (GameObject* o : body.allDescendants())
        EXPECT_EQ(o->transform().position(), rest[o->path()]) << o->path();

    auto* generator = body.get<StickmanStartGenerator>();
    ASSERT_EQ(generator->colliders.size(), 14u) << "one collider per image node";
    // Compares each collider with those after it, so every pair is checked once: 14 * 13 / 2 = 91
    // pairs.
    for (std::size_t i = 0; i < generator->colliders.size(); ++i)
        for (std::size_t j = i + 1; j < generator->colliders.size(); ++j)
            EXPECT_TRUE(Physics2D::getIgnoreCollision(*generator->colliders[i], *generator->colliders[j]));
    auto& femur = *bone(body, "L_Femoral_LLL").child("TTTTTTTT")->get<CapsuleCollider2D>();
    // The resizer's thigh, half again as large, with its round ends.
    EXPECT_FLOAT_EQ(femur.size().x, (23.84f + 9.6f) * 1.5f);
    // In numbers the thigh is 33.44 * 1.5 = 50.16 long and 14.4 thick.
    EXPECT_FLOAT_EQ(femur.size().y, 9.6f * 1.5f);
    EXPECT_EQ(femur.direction(), CapsuleDirection::Horizontal);
    EXPECT_EQ(generator->aspects.at("normal").size(), 13u);
}

TEST_F(StickmanBody, ArrowShotAtTheHeadSticksInTheHeadBone) {
    Physics2D::setGravity({0, -981});
    GameObject& body = standingBody(0);
    // At 172 degrees the arrow flies left and starts 8 degrees above the horizontal, so it comes
    // down on the head in an arc.
    ArrowController& arrow = shootAtHead(body, {400, 175}, 172);
    Ref<Collider2D> hitCollider;
    // The collider is kept from the event, as it cannot be read from the arrow's status
    // afterwards.
    arrow.onHit.addListener([&](float, Ref<ArrowController>, Collision2D c) { hitCollider = c.otherCollider; });
    ASSERT_TRUE(stepUntil([&] { return arrow.status() == ArrowController::ArrowStatus::fixedjoint; }, 120));
    EXPECT_EQ(hitCollider.get(), &imageCollider(body, "Head_HHH"));
    // The hit collider belongs to the image node, but the arrow hangs on the bone above it, so it
    // follows the bone.
    EXPECT_EQ(arrow.gameObject().parent(), &bone(body, "Head_HHH"));
    // Pushed in along its nose: the tip lies inside the head.
    EXPECT_TRUE(hitCollider->overlapPoint(arrow.transform().position().xy()));
}

// Runs the same fall for both facings, because mirroring swaps and negates the limits. The pushes
// are mirrored too.
TEST_F(StickmanBody, DeadBodyFallsAndSettlesWithinItsJointLimits) {
    for (bool leftFacing : {false, true}) {
        SCOPED_TRACE(leftFacing ? "facing left" : "facing right");
        GameObject& body = standingBody(0, leftFacing);
        // Taken while the original hinges exist; becoming a ragdoll replaces them, so they cannot
        // be asked later.
        std::map<std::string, JointAngleLimits> alive;
        for (HingeJoint2D* h : body.descendants<HingeJoint2D>(true)) alive[h->gameObject().name()] = h->limits();
        ASSERT_EQ(alive.size(), 13u);
        step();

        Physics2D::setGravity({0, -981});
        StickmanRagdoll::becomeRagdoll(body, &imageCollider(body, "Head_HHH"), {leftFacing ? 900.0f : -900.0f, 50}, 1);
        step();
        // Fetched anew after a step, as the hinges seen before are no longer the ones in use.
        auto hinges = body.descendants<HingeJoint2D>(true);
        ASSERT_EQ(hinges.size(), 13u) << "each hinge replaced once";
        for (HingeJoint2D* h : hinges) {
            JointAngleLimits was = alive[h->gameObject().name()];
            // Mirrored, an upper limit becomes a lower one: -10 to 40 turns into -40 to 10.
            JointAngleLimits expected = leftFacing ? JointAngleLimits{-was.max, -was.min} : was;
            EXPECT_EQ(h->limits().min, expected.min) << h->gameObject().name();
            EXPECT_EQ(h->limits().max, expected.max) << h->gameObject().name();
            EXPECT_TRUE(h->inSimulation());
            EXPECT_EQ(h->gameObject().parent(), &body) << "bones flattened under the body";
        }
        float worst = 0;
        for (int frame = 0; frame < 240; ++frame) {
            step();
            for (HingeJoint2D* h : hinges) {
                float a = h->jointAngle();
                // Measures how far an angle lies outside its range on either side; inside it both
                // terms are negative or zero. With limits -10 and 40, an angle of 43 gives -53 and
                // 3, so 3 counts.
                worst = std::max({worst, h->limits().min - a, a - h->limits().max});
            }
        }
        // Limits are solved softly: the landing may push a joint a little past one, never through it.
        EXPECT_LT(worst, 15.0f) << "joint angles stay near their limits while falling";
        // At rest a limb on the ground may lean on its limit by Box2D's angular slop (2 degrees).
        for (HingeJoint2D* h : hinges) {
            // One degree is allowed on top of the slop.
            EXPECT_GE(h->jointAngle(), h->limits().min - 3) << h->gameObject().name() << " at rest";
            EXPECT_LE(h->jointAngle(), h->limits().max + 3) << h->gameObject().name() << " at rest";
        }
        float fastest = 0;
        for (Rigidbody2D* b : body.descendants<Rigidbody2D>()) {
            Vec3 p = b->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << b->gameObject().name();
            EXPECT_GT(p.y, -5.0f) << b->gameObject().name() << " stays on the ground";
            fastest = std::max(fastest, b->velocity().length());
        }
        EXPECT_LT(fastest, 5.0f) << "settled";
        EXPECT_LT(bone(body, "Head_HHH").transform().position().y, 60.0f) << "fallen";
        int corpse = Layers::number("Corpse");
        for (GameObject* o : body.allDescendants()) EXPECT_EQ(o->layer(), corpse) << o->path();
        EXPECT_EQ(body.layer(), content::layer::StickmanB) << "the body's own object keeps its side";
        // The first body is removed before the second is built at the same spot, or the two would
        // collide.
        destroy(body);
        step();
    }
}

TEST_F(StickmanBody, StuckArrowFallsWithItsBonePart) {
    Physics2D::setGravity({0, -981});
    GameObject& body = standingBody(0);
    ArrowController& arrow = shootAtHead(body, {400, 175}, 172);
    ASSERT_TRUE(stepUntil([&] { return arrow.status() == ArrowController::ArrowStatus::fixedjoint; }, 120));
    GameObject& head = bone(body, "Head_HHH");
    // The arrow's place is noted in the head's own coordinates, where it must stay the same
    // however the head tumbles.
    Vec2 local = head.transform().inverseTransformPoint(arrow.transform().position().xy());
    Vec3 before = arrow.transform().position();

    StickmanRagdoll::becomeRagdoll(body, &imageCollider(body, "Head_HHH"), {-900, 50}, 1);
    step(120);
    EXPECT_EQ(arrow.gameObject().parent(), &head) << "not flattened: it has no simulated body";
    EXPECT_FALSE(arrow.gameObject().get<Rigidbody2D>()->simulated());
    EXPECT_EQ(arrow.gameObject().layer(), Layers::number("Corpse"));
    Vec2 nowLocal = head.transform().inverseTransformPoint(arrow.transform().position().xy());
    EXPECT_NEAR(nowLocal.x, local.x, 0.01f);
    EXPECT_NEAR(nowLocal.y, local.y, 0.01f);
    // Without this the two checks above would also pass for a head that never moved.
    EXPECT_GT(Vec2::distance(arrow.transform().position().xy(), before.xy()), 50.0f) << "moved with the head";
}

TEST_F(StickmanBody, DeathImpulsesNeverGoNonFinite) {
    // Each case breaks one assumption of the impulse formulas.
    struct Case {
        const char* what;
        bool withHit;
        float standardContactForce;
        bool markersTogether;
    };
    // The cases take away the hit, then the force used as the standard, then the height
    // differences between the markers.
    const Case cases[] = {
        {"no hit collider: no impulse at all", false, 600, false},
        {"standard contact force 0", true, 0, false},
        {"markers at one height", true, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& body = standingBody(0);
        auto* die = body.get<game::StickmanDieAnimation>();
        die->StandardContactForce = c.standardContactForce;
        if (c.markersTogether) {
            // Top and bottom are both put onto the centre, so any distance measured between the
            // markers is zero.
            die->TopContactForce->setPosition(die->CenterContactForce->position());
            die->BottomContactForce->setPosition(die->CenterContactForce->position());
        }
        step();
        // With gravity off, the death impulse is the only thing that can set a part moving, which
        // makes the speed limits below meaningful.
        Physics2D::setGravity({0, 0});
        log::Capture log;
        StickmanRagdoll::becomeRagdoll(body, c.withHit ? &imageCollider(body, "Neck_HHH") : nullptr, {-900, 50}, 1);
        step(2);
        float fastest = 0;
        for (Rigidbody2D* b : body.descendants<Rigidbody2D>()) {
            Vec3 p = b->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << b->gameObject().name();
            fastest = std::max(fastest, b->velocity().length());
        }
        if (c.withHit)
            EXPECT_GT(fastest, 10.0f) << "the hit part is still thrown";
        else
            EXPECT_LT(fastest, 0.01f);
        // Works both ways: the error must appear for a standard force of 0 and must be absent in
        // the other two cases.
        EXPECT_EQ(log.hasError("StandardContactForce"), c.standardContactForce <= 0);
        destroy(body);
        step();
    }
}

}  // namespace
