// Stepping a fight's worth of physics (three ragdolls, ten flying arrows, the ground) through the
// engine's physics layer and, for comparison, the same world built directly on Box2D.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>

#include "engine/Platform.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/internal/PhysicsWorld.hpp"
#include "tests/engine/physics/RagdollRig.hpp"

namespace {

constexpr int kStepsPerRun = 120;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kS = 50.0f;  // world units per metre, as the engine converts
constexpr float kRagdollX[] = {-250, 0, 250};
constexpr eng::Vec2 kArrowSize{40, 3};

eng::Vec2 arrowStart(int i) { return {-700.0f + 10.0f * i, 40.0f + 12.0f * i}; }
eng::Vec2 arrowVelocity(int i) { return eng::Vec2::fromAngle(5.0f + 3.0f * i) * 650.0f; }

void buildEngineWorld() {
    using namespace eng;
    Physics2D::setGravity({0, -981});
    Physics2D::ignoreLayerCollision(physics_test::kRagdollLayer, physics_test::kRagdollLayer);
    GameObject& ground = GameObject::create("Ground");
    ground.transform().setPosition(Vec2{0, -10});
    ground.add<Rigidbody2D>().setBodyType(BodyType::Static);
    ground.add<BoxCollider2D>().setSize({3000, 20});
    for (int r = 0; r < 3; ++r) {
        GameObject& root = GameObject::create("Ragdoll");
        root.transform().setPosition(Vec2{kRagdollX[r], 100});
        physics_test::buildRagdoll(root, r == 2);
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& arrow = GameObject::create("Arrow");
        arrow.transform().setPosition(arrowStart(i));
        arrow.transform().setLocalAngle(arrowVelocity(i).angle());
        auto& body = arrow.add<Rigidbody2D>();
        body.setBullet(true);
        body.setMass(0.05f);
        body.setVelocity(arrowVelocity(i));
        arrow.add<BoxCollider2D>().setSize(kArrowSize);
    }
}

/// Steps the engine-built world: through the whole layer, or through Box2D's Step alone (the same
/// bodies, filter and listener, without pose sync, write-back and dispatch).
void stepEngineWorld(benchmark::State& state, bool wholeLayer) {
    eng::log::setQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto platform = eng::Platform::start({});
        buildEngineWorld();
        auto* physics = platform->engine().system<eng::PhysicsSystem>();
        b2World& world = physics->world().box2d();
        state.ResumeTiming();
        for (int i = 0; i < kStepsPerRun; ++i) {
            if (wholeLayer) {
                physics->beforeFixedUpdate();
                physics->afterFixedUpdate(kDt);
            } else {
                world.Step(kDt, 8, 3);
            }
        }
        state.PauseTiming();
        platform.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}

void EngineLayer(benchmark::State& state) { stepEngineWorld(state, true); }
void EngineWorldBox2DStepOnly(benchmark::State& state) { stepEngineWorld(state, false); }

b2Vec2 m(eng::Vec2 v) { return {v.x / kS, v.y / kS}; }

void addCapsule(b2Body& body, eng::Vec2 offset, eng::Vec2 size, b2FixtureDef def) {
    float r = size.x / 2;
    float half = (size.y - size.x) / 2;
    b2CircleShape circle;
    circle.m_radius = r / kS;
    def.shape = &circle;
    if (half <= 0) {
        circle.m_p = m(offset);
        body.CreateFixture(&def);
        return;
    }
    b2PolygonShape box;
    box.SetAsBox(r / kS, half / kS, m(offset), 0);
    def.shape = &box;
    body.CreateFixture(&def);
    def.shape = &circle;
    for (float side : {1.0f, -1.0f}) {
        circle.m_p = m(offset + eng::Vec2{0, side * half});
        body.CreateFixture(&def);
    }
}

void buildRawWorld(b2World& world) {
    b2BodyDef groundDef;
    groundDef.position = m({0, -10});
    b2PolygonShape groundBox;
    groundBox.SetAsBox(1500 / kS, 10 / kS);
    world.CreateBody(&groundDef)->CreateFixture(&groundBox, 0);

    for (int r = 0; r < 3; ++r) {
        float mirror = r == 2 ? -1.0f : 1.0f;
        std::vector<b2Body*> bones;
        std::vector<eng::Vec2> origins;
        for (const auto& spec : physics_test::kBones) {
            eng::Vec2 parentOrigin = spec.parent < 0 ? eng::Vec2{kRagdollX[r], 100}
                                                     : origins[static_cast<std::size_t>(spec.parent)];
            eng::Vec2 origin = parentOrigin + eng::Vec2{spec.joint.x * mirror, spec.joint.y};
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = m(origin);
            def.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.density = 1;
            fixture.friction = 0.4f;
            fixture.filter.categoryBits = 2;
            fixture.filter.maskBits = static_cast<uint16>(~2u);
            addCapsule(*body, {0, spec.pointing * spec.size.y / 2}, spec.size, fixture);
            if (spec.parent >= 0) {
                b2Body* parent = bones[static_cast<std::size_t>(spec.parent)];
                b2RevoluteJointDef joint;
                joint.Initialize(body, parent, body->GetPosition());
                joint.enableLimit = true;
                joint.lowerAngle = (mirror > 0 ? spec.min : -spec.max) * eng::kDegToRad;
                joint.upperAngle = (mirror > 0 ? spec.max : -spec.min) * eng::kDegToRad;
                world.CreateJoint(&joint);
            }
            bones.push_back(body);
            origins.push_back(origin);
        }
    }
    for (int i = 0; i < 10; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.position = m(arrowStart(i));
        def.angle = arrowVelocity(i).angle() * eng::kDegToRad;
        def.linearVelocity = m(arrowVelocity(i));
        def.angularDamping = 0.05f;
        b2Body* arrow = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(kArrowSize.x / 2 / kS, kArrowSize.y / 2 / kS);
        arrow->CreateFixture(&shape, 1);
        b2MassData mass;
        arrow->GetMassData(&mass);
        mass.I *= 0.05f / mass.mass;
        mass.mass = 0.05f;
        arrow->SetMassData(&mass);
    }
}

void RawBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, -981 / kS));
        buildRawWorld(*world);
        state.ResumeTiming();
        for (int i = 0; i < kStepsPerRun; ++i) world->Step(kDt, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}

}  // namespace

BENCHMARK(RawBox2D)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineWorldBox2DStepOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
