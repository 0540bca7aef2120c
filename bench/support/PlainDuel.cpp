#include "bench/support/PlainDuel.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "tests/engine/physics/RagdollRig.hpp"

namespace bench {

namespace {

// The game's scale and gravity: 50 world units to the metre, 981 units/s^2 down.
constexpr float kUnit = 1.0f / 50;
constexpr float kGravity = 981 * kUnit;
constexpr float kDegree = std::numbers::pi_v<float> / 180;
// Where the pelvis stands, metres: high enough for the legs to reach down to the ground.
constexpr float kPelvisHeight = 1.8f;
// An arrow: a 70 x 8 box of 50 g that gravity pulls at 0.4, shot at 900 units/s.
constexpr float kArrowHalfLength = 35 * kUnit, kArrowHalfWidth = 4 * kUnit;
constexpr float kArrowSpeed = 900 * kUnit;
constexpr float kArrowGravity = 0.4f;
// The push a fighter dies with, kg m/s at the chest.
constexpr float kDeathPush = 0.6f;
// Joint friction of a corpse, as the torque of a bone's weight at this lever (metres), so that limbs
// do not swing on like frictionless pendulums.
constexpr float kJointFrictionArm = 2 * kUnit;

/// A bone's local angle at time t in an idle sway: each bone a few degrees, at its own phase.
float sway(std::size_t bone, float t) {
    return (2 + float(bone % 4)) * kDegree * std::sin(2.1f * t + 0.7f * float(bone));
}

}  // namespace

void PlainDuel::Landings::BeginContact(b2Contact* contact) {
    for (Arrow& a : arrows_)
        if (contact->GetFixtureA()->GetBody() == a.body || contact->GetFixtureB()->GetBody() == a.body)
            a.landed = true;
}

PlainDuel::PlainDuel() : world_({0, -kGravity}) {
    world_.SetContactListener(&landings_);
    b2BodyDef groundDef;
    groundDef.position = {0, -0.2f};
    b2PolygonShape ground;
    ground.SetAsBox(30, 0.2f);
    world_.CreateBody(&groundDef)->CreateFixture(&ground, 0);

    const float stands[] = {-8, 5, 7};
    for (std::size_t i = 0; i < fighters_.size(); ++i) {
        fighters_[i].x = stands[i];
        fighters_[i].facing = i == 0 ? 1.0f : -1.0f;
        build(fighters_[i], -int(i) - 1);
    }
    // The first enemy starts as a corpse, so that one always lies or falls.
    die(fighters_[1]);

    for (Arrow& a : arrows_) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.gravityScale = kArrowGravity;
        def.enabled = false;  // on the string until shot
        a.body = world_.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(kArrowHalfLength, kArrowHalfWidth);
        a.body->CreateFixture(&box, 0.05f / (4 * kArrowHalfLength * kArrowHalfWidth));
    }
    shoot(arrows_[0]);
    // The second leaves half a flight later.
    for (int i = 0; i < 30; ++i) step();
    shoot(arrows_[1]);
}

PlainDuel::~PlainDuel() {
    world_.SetContactListener(nullptr);
}

void PlainDuel::build(Fighter& f, int group) {
    for (const physics_test::BoneSpec& spec : physics_test::kBones) {
        b2BodyDef def;
        def.type = b2_staticBody;
        b2Body* bone = world_.CreateBody(&def);
        b2PolygonShape box;
        b2Vec2 half{spec.size.x * kUnit / 2, spec.size.y * kUnit / 2};
        box.SetAsBox(half.x, half.y, {0, spec.pointing * half.y}, 0);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1;
        fixture.friction = 0.4f;
        fixture.filter.groupIndex = static_cast<int16>(group);  // a fighter's bones never meet
        bone->CreateFixture(&fixture);
        f.bones.push_back(bone);
    }
    animate(f);
}

void PlainDuel::animate(Fighter& f) {
    // Each bone from its parent's pose, as a skeleton animation sets them.
    float t = float(steps_) * kDt;
    std::array<b2Transform, physics_test::kBones.size()> pose;
    std::array<float, physics_test::kBones.size()> angle{};
    for (std::size_t i = 0; i < f.bones.size(); ++i) {
        const physics_test::BoneSpec& spec = physics_test::kBones[i];
        float local = f.facing * sway(i, t);
        b2Vec2 joint{f.facing * spec.joint.x * kUnit, spec.joint.y * kUnit};
        if (spec.parent < 0) {
            pose[i] = b2Transform({f.x, kPelvisHeight}, b2Rot(local));
            angle[i] = local;
        } else {
            auto p = std::size_t(spec.parent);
            pose[i] = b2Mul(pose[p], b2Transform(joint, b2Rot(local)));
            angle[i] = angle[p] + local;
        }
        f.bones[i]->SetTransform(pose[i].p, angle[i]);
    }
}

void PlainDuel::die(Fighter& f) {
    f.alive = false;
    for (b2Body* bone : f.bones) bone->SetType(b2_dynamicBody);
    for (std::size_t i = 0; i < f.bones.size(); ++i) {
        const physics_test::BoneSpec& spec = physics_test::kBones[i];
        if (spec.parent < 0) continue;
        b2Body* parent = f.bones[std::size_t(spec.parent)];
        b2RevoluteJointDef def;
        def.Initialize(parent, f.bones[i], f.bones[i]->GetPosition());
        def.enableLimit = true;
        def.lowerAngle = (f.facing > 0 ? spec.min : -spec.max) * kDegree;
        def.upperAngle = (f.facing > 0 ? spec.max : -spec.min) * kDegree;
        def.enableMotor = true;
        def.maxMotorTorque = f.bones[i]->GetMass() * kGravity * kJointFrictionArm;
        f.joints.push_back(world_.CreateJoint(&def));
    }
    // Shot from the player's side: pushed back.
    f.bones[2]->ApplyLinearImpulseToCenter({-f.facing * kDeathPush, 0.2f * kDeathPush}, true);
}

void PlainDuel::standUp(Fighter& f) {
    for (b2Joint* j : f.joints) world_.DestroyJoint(j);
    f.joints.clear();
    for (b2Body* bone : f.bones) {
        bone->SetType(b2_staticBody);
        bone->SetLinearVelocity({0, 0});
        bone->SetAngularVelocity(0);
    }
    f.alive = true;
    animate(f);
}

void PlainDuel::shoot(Arrow& a) {
    // From the player's hand toward the enemy standing, a little higher or lower each shot.
    const Fighter& from = fighters_[0];
    const Fighter& to = fighters_[1].alive ? fighters_[1] : fighters_[2];
    b2Vec2 start = from.bones[9]->GetPosition() + b2Vec2{0.6f, 0};
    float range = to.x - start.x;
    float lift =
        0.5f * std::asin(std::min(1.0f, range * kGravity * kArrowGravity / (kArrowSpeed * kArrowSpeed)));
    float angle = lift + float(a.shots % 5 - 2) * 1.5f * kDegree;
    ++a.shots;
    a.body->SetTransform(start, angle);
    a.body->SetLinearVelocity(kArrowSpeed * b2Vec2{std::cos(angle), std::sin(angle)});
    a.body->SetAngularVelocity(0);
    a.body->SetEnabled(true);
    a.body->SetAwake(true);
    a.landed = false;
}

void PlainDuel::step() {
    if (steps_ > 0 && steps_ % kTurn == 0) {
        Fighter& dying = fighters_[1].alive ? fighters_[1] : fighters_[2];
        Fighter& rising = fighters_[1].alive ? fighters_[2] : fighters_[1];
        standUp(rising);
        die(dying);
    }
    for (Fighter& f : fighters_)
        if (f.alive) animate(f);
    for (Arrow& a : arrows_) {
        b2Vec2 p = a.body->GetPosition();
        if (a.body->IsEnabled() && (a.landed || p.y < -1 || std::abs(p.x) > 20)) shoot(a);
    }
    world_.Step(kDt, 8, 3);
    ++steps_;
}

int PlainDuel::living() const {
    int n = 0;
    for (const Fighter& f : fighters_) n += f.alive;
    return n;
}

int PlainDuel::landed() const {
    int n = 0;
    for (const Arrow& a : arrows_) n += a.landed;
    return n;
}

}  // namespace bench
