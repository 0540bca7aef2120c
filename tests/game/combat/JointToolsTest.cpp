// Hinge snapshots and their JSON lines, the joint copy by names, aspects and the collider fitters.
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/core/Objects.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/combat/body/BoxColliderFitter.hpp"
#include "game/combat/body/CapsuleColliderFitter.hpp"
#include "game/combat/body/CircleColliderFitter.hpp"
#include "game/combat/body/FuncHingeJoints.hpp"
#include "game/combat/body/JointUtility.hpp"
#include "game/combat/body/StickmanRagdoll.hpp"
#include "game/combat/body/StickmanStartGenerator.hpp"
#include "game/combat/body/StickmanTes.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;
using game::JointUtility;

namespace {

// A snapshot holds infinity where a live hinge holds the largest finite float. The first test
// checks that swap in both directions, with the sign kept.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

using JointTools = combat_test::CombatTest;

/// A component with one copyable setting and one it builds up itself.
class Spring : public Cloneable<Spring> {
public:
    float stiffness = 1;
    // Left out of copyableFields, so a copy must leave the target's own count alone.
    int bounces = 0;
    static constexpr auto copyableFields() { return std::tuple{&Spring::stiffness}; }
};

// Runs the round trip in two halves: a hinge is written to JSON and read back as snapshots, then
// hand-written JSON is applied to the same hinge.
TEST_F(JointTools, SnapshotsSurviveJsonWithTheirInfinitiesAndWriteBackFinite) {
    GameObject& root = make("Root");
    GameObject& a = root.addChild("Knee");
    a.add<Rigidbody2D>();
    auto& hinge = a.add<HingeJoint2D>();
    // The lower limit is the negative of the largest float and must be read back as minus
    // infinity; 40 is an ordinary number and must come through unchanged.
    hinge.setLimits({-kMax, 40});
    hinge.setUseLimits(true);
    hinge.setBreakForce(kInf);
    hinge.setBreakTorque(250);
    std::vector<JointUtility::StickmanJoint> snaps = JointUtility::fromJson(JointUtility::toJson(root));
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_EQ(snaps[0].name, "Knee");
    EXPECT_EQ(snaps[0].limitMin, -kInf) << "the largest float is stored as infinity, keeping its sign";
    EXPECT_EQ(snaps[0].limitMax, 40);
    EXPECT_EQ(snaps[0].breakForce, kInf);
    EXPECT_EQ(snaps[0].breakTorque, 250);

    // Blank lines and a line that is no JSON surround the one good record; they must neither stop
    // it nor change anything. The record's name differs from the bone's in case.
    JointUtility::fromJson(root, "\n  \n{\"name\":\"KNEE\",\"useLimit\":true,\"limitMin\":\"-Infinity\",\"limitMax\":10,"
                                 "\"breakTorque\":\"Infinity\"}\nnot json\n");
    EXPECT_EQ(hinge.limits().min, -kMax) << "matched ignoring case; infinity written as the largest float";
    EXPECT_EQ(hinge.limits().max, 10);
    EXPECT_EQ(hinge.breakTorque(), kMax);
}

TEST_F(JointTools, AspectsApplyByNameAndKeepTheFirstOfADuplicate) {
    GameObject& body = instantiate(*Resources::loadTemplate(content::kStickmanBodyTemplate), &arena());
    auto* generator = body.get<game::StickmanStartGenerator>();
    JointUtility::StickmanJoint stiff;
    // Lower case on purpose: the bone is called Neck_HHH, so the aspect reaches it only if names
    // are compared without case.
    stiff.name = "neck_hhh";
    stiff.useLimit = true;
    generator->addAspect("stiff", {stiff});
    // The capture has to exist before the duplicate is added, or the error would be logged unseen.
    log::Capture log;
    // The duplicate is empty, so the size tells which one was kept: 1 for the first, 0 if the
    // second had replaced it.
    generator->addAspect("stiff", std::vector<JointUtility::StickmanJoint>{});
    EXPECT_TRUE(log.hasError("already added"));
    EXPECT_EQ(generator->aspects.at("stiff").size(), 1u);
    EXPECT_TRUE(generator->applyAspect("stiff"));
    auto* neck = body.find("Pelvis_BBB/TTTTTTTT/BackBone_BBB/TTTTTTTT/Shoulder_BBB/TTTTTTTT/Neck_HHH");
    ASSERT_NE(neck, nullptr);
    EXPECT_EQ(neck->get<HingeJoint2D>()->limits().max, 0);
    EXPECT_FALSE(generator->applyAspect("missing"));
    EXPECT_TRUE(log.hasError("Wrong Aspect \"name\" at applyAspect"));
}

TEST_F(JointTools, JointCopyOntoABodyWithAllItsBodiesAddsOnlyHinges) {
    const GameObject& reference = *Resources::loadTemplate(game::StickmanRagdoll::kReferenceBody);
    GameObject& target = instantiate(reference, &arena());
    for (HingeJoint2D* h : target.descendants<HingeJoint2D>(true)) destroy(h);
    // Without this step the destroyed hinges could still be found on the target when the copy
    // runs.
    step();
    float massBefore = 0;
    for (Rigidbody2D* b : target.descendants<Rigidbody2D>()) massBefore += b->mass();
    // The target kept all its rigid bodies, so the copy has none to create and reports an empty
    // list. The 3 handed in must then leave the existing masses as they are, which the two sums
    // compare.
    auto info = game::FuncHingeJoints::addJointsContent(reference, target, 3, true);
    EXPECT_TRUE(info.rigidbodies.empty());
    EXPECT_EQ(info.joints.size(), 13u);
    float massAfter = 0;
    for (Rigidbody2D* b : target.descendants<Rigidbody2D>()) massAfter += b->mass();
    EXPECT_FLOAT_EQ(massAfter, massBefore) << "nothing rescaled";
    for (auto& j : info.joints) {
        EXPECT_LE(j->limits().min, 0) << "the pose it has lies within the copied limits";
        EXPECT_GE(j->limits().max, 0);
    }
    // The returned info is the handle for undoing the copy: destroying it takes away the hinges it
    // lists, after which none may be left, inactive ones included.
    info.Destroy();
    step();
    EXPECT_TRUE(target.descendants<HingeJoint2D>(true).empty());
}

TEST_F(JointTools, ATestBodyTakesTheReferenceBodysBodiesAndHingesOnce) {
    // A bare bone tree: the reference body stripped of its bodies and hinges, fitted colliders on three
    // bones.
    GameObject& bones =
        instantiate(*Resources::loadTemplate(game::StickmanRagdoll::kReferenceBody), &arena());
    for (HingeJoint2D* h : bones.descendants<HingeJoint2D>(true)) destroy(h);
    for (Rigidbody2D* b : bones.descendants<Rigidbody2D>(true)) destroy(b);
    // The bodies and hinges must be gone before the test component looks at the tree, or it would
    // find a body that already has its joints.
    step();
    GameObject& pelvis = *bones.find("Pelvis_BBB/TTTTTTTT");
    GameObject& spine = *bones.find("Pelvis_BBB/TTTTTTTT/BackBone_BBB/TTTTTTTT");
    GameObject& thigh = *bones.find("Pelvis_BBB/TTTTTTTT/L_Femoral_LLL/TTTTTTTT");
    pelvis.add<game::BoxColliderFitter>();
    spine.add<game::CapsuleColliderFitter>();
    thigh.add<game::CircleColliderFitter>();
    // Added after the fitters and left to work during the next step. It removes the box and
    // capsule fitters but keeps the colliders they made, which the collision checks below read.
    auto& test = bones.add<game::StickmanTes>();
    step();

    EXPECT_TRUE(bones.descendants<game::BoxColliderFitter>(true).empty());
    EXPECT_TRUE(bones.descendants<game::CapsuleColliderFitter>(true).empty());
    EXPECT_NE(thigh.get<game::CircleColliderFitter>(), nullptr) << "circle fitters stay";
    EXPECT_TRUE(Physics2D::getIgnoreCollision(*pelvis.get<Collider2D>(), *spine.get<Collider2D>()));
    EXPECT_TRUE(Physics2D::getIgnoreCollision(*spine.get<Collider2D>(), *thigh.get<Collider2D>()));
    // Fourteen parts joined into one tree need thirteen hinges, since the root part hangs on
    // nothing. Both counts are asserted because the mass sum means little for an incomplete body.
    ASSERT_EQ(test.jointInfo.joints.size(), 13u);
    ASSERT_EQ(test.jointInfo.rigidbodies.size(), 14u);
    float mass = 0;
    for (auto& b : test.jointInfo.rigidbodies) mass += b->mass();
    // The total is shared among fourteen floats, so their sum may be off by rounding and is
    // compared with a tolerance.
    EXPECT_NEAR(mass, game::StickmanTes::kMass, 1e-4f);

    // The clone brings along both the finished joints and the component that made them. When that
    // component starts on the clone it must notice the joints; a second copy would give 26 hinges.
    GameObject& copy = instantiate(bones, &arena());
    step();
    EXPECT_EQ(copy.descendants<HingeJoint2D>(true).size(), 13u)
        << "a body holding its copy takes no second one";
}

TEST_F(JointTools, CopyComponentWritesTheListedSettingsIntoTheFirstArgument) {
    Spring& to = make("To").add<Spring>();
    Spring& from = make("From").add<Spring>();
    // The numbers differ on both sides, so each outcome is distinct: stiffness has to turn from 1
    // into 8, while bounces has to stay 5 and not become 3.
    from.stiffness = 8;
    from.bounces = 3;
    to.bounces = 5;
    EXPECT_EQ(&game::FuncHingeJoints::CopyComponent(to, from), &to);
    EXPECT_EQ(to.stiffness, 8);
    EXPECT_EQ(to.bounces, 5) << "only what the type lists";
    EXPECT_EQ(from.stiffness, 8);
}

TEST_F(JointTools, FittersFollowTheirRect) {
    // The rect and the requested axis go in; the direction and the capsule size are what the
    // fitter must produce.
    struct Case {
        Vec2 rect;
        game::CapsuleColliderFitter::Axis axis;
        CapsuleDirection direction;
        Vec2 capsule;
    };
    // Along its axis the capsule is as long as the rect plus its own thickness, to make room for
    // the round ends. Auto follows the longer side and takes vertical for a square: 30 by 30 gives
    // a height of 30 + 30 = 60, and 40 by 10 a width of 40 + 10 = 50. Forcing 40 by 10 upright
    // gives a height of 10 + 40 = 50.
    const Case cases[] = {
        {{30, 30}, game::CapsuleColliderFitter::Axis::Auto, CapsuleDirection::Vertical, {30, 60}},
        {{40, 10}, game::CapsuleColliderFitter::Axis::Auto, CapsuleDirection::Horizontal, {50, 10}},
        {{40, 10}, game::CapsuleColliderFitter::Axis::Vertical, CapsuleDirection::Vertical, {40, 50}},
    };
    for (const Case& c : cases) {
        GameObject& o = make("Capsule", &arena(), true);
        // With the pivot in the corner the rect's centre lies half its size away from the object's
        // position, so a fitter that ignored the pivot would leave the offset at zero and fail.
        o.rectTransform()->setPivot({0, 0});
        o.rectTransform()->setSizeDelta(c.rect);
        auto& fitter = o.add<game::CapsuleColliderFitter>();
        fitter.axis = c.axis;
        fitter.updateSize();
        auto* capsule = o.get<CapsuleCollider2D>();
        EXPECT_EQ(capsule->direction(), c.direction);
        EXPECT_EQ(capsule->size(), c.capsule);
        EXPECT_EQ(capsule->offset(), c.rect / 2);
    }
    GameObject& o = make("Box", &arena(), true);
    o.rectTransform()->setSizeDelta({20, 10});
    o.add<game::BoxColliderFitter>();
    o.add<game::CircleColliderFitter>();
    // The first step fits both colliders to 20 by 10. Only then is the rect resized, so the second
    // step has to notice the change by itself, without a call to updateSize.
    step();
    o.rectTransform()->setSizeDelta({60, 30});
    step();
    EXPECT_EQ(o.get<BoxCollider2D>()->size(), (Vec2{60, 30})) << "refitted when the rect's size changed";
    // 15 is half the rect's height of 30, not half its width of 60.
    EXPECT_EQ(o.get<CircleCollider2D>()->radius(), 15);
}

}  // namespace
