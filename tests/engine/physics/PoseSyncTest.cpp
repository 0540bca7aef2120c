// Poses between transforms and Box2D: a step pushes what moved and nothing else, and writes back
// what Box2D moved, bodies inside bodies included, under any turn, mirror and even scale.
#include <cmath>
#include <functional>

#include "engine/core/Objects.hpp"
#include "tests/engine/physics/PhysicsTest.hpp"

using namespace eng;

namespace {

using PhysicsPoseSync = physics_test::PhysicsTest;

// Each case builds an object whose collider is 20 x 20 around the object it returns as `moved`;
// the moved transform is put at (400, 300) between two steps, and the collider must be found there
// after the step, and nowhere near where it stood.
TEST_F(PhysicsPoseSync, ABodyMovedByItsTransformBetweenStepsIsWhereItWasPutAfterTheStep) {
    struct Rig {
        GameObject* root;   // destroyed after the case
        GameObject* moved;  // the transform that is moved
    };
    auto lone = [](BodyType type) {
        return [type](PhysicsPoseSync& t) {
            GameObject& o = t.box("T", {0, 0}, {20, 20}, type);
            return Rig{&o, &o};
        };
    };
    const std::pair<const char*, std::function<Rig(PhysicsPoseSync&)>> cases[] = {
        {"static body", lone(BodyType::Static)},
        {"kinematic body", lone(BodyType::Kinematic)},
        {"dynamic body", lone(BodyType::Dynamic)},
        {"collider on a child of its body",
         [](PhysicsPoseSync& t) {
             GameObject& body = t.make("Body");
             body.add<Rigidbody2D>().setBodyType(BodyType::Static);
             GameObject& child = t.make("T", &body);
             child.add<BoxCollider2D>().setSize({20, 20});
             return Rig{&body, &child};
         }},
        {"collider on a child of a dynamic body",
         [](PhysicsPoseSync& t) {
             GameObject& body = t.make("Body");
             body.add<Rigidbody2D>();
             GameObject& child = t.make("T", &body);
             child.add<BoxCollider2D>().setSize({20, 20});
             return Rig{&body, &child};
         }},
        {"dynamic body below a moved parent",
         [](PhysicsPoseSync& t) {
             GameObject& parent = t.make("Parent");
             GameObject& body = t.box("T", {0, 0}, {20, 20}, BodyType::Dynamic);
             body.setParent(&parent, true);
             return Rig{&parent, &parent};
         }},
    };
    for (auto& [name, build] : cases) {
        SCOPED_TRACE(name);
        Rig rig = build(*this);
        step(3);
        rig.moved->transform().setPosition(Vec2{400, 300});
        rig.moved->transform().setLocalAngle(30);
        step();
        EXPECT_NE(Physics2D::overlapPoint({400, 300}), nullptr);
        EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
        Vec2 at = rig.moved->transform().position().xy();
        EXPECT_NEAR(at.x, 400, 1e-3f);
        EXPECT_NEAR(at.y, 300, 1e-3f);
        EXPECT_NEAR(rig.moved->transform().visualAngle(), 30, 1e-3f);
        // Turned by 30 degrees: a corner of the old square at (9, 9) from the middle is now outside.
        EXPECT_EQ(Physics2D::overlapPoint(Vec2{400, 300} + Vec2{9.5f, -9.5f}), nullptr);
        destroy(*rig.root);
        step();
    }
}

// A body that starts out static and is let go later (a fighter's bones when it dies) falls and is
// written back from then on, with a body nested under it carried along; one made static again stays.
TEST_F(PhysicsPoseSync, AStaticBodyTurnedDynamicIsWrittenBackFromThenOn) {
    Physics2D::setGravity({0, -981});
    GameObject& top = box("Top", {0, 200}, {20, 20}, BodyType::Static);
    GameObject& inner = box("Inner", {0, 0}, {10, 10}, BodyType::Static);
    inner.setParent(&top, false);
    step(10);
    EXPECT_EQ(top.transform().position().y, 200);
    top.get<Rigidbody2D>()->setBodyType(BodyType::Dynamic);
    inner.get<Rigidbody2D>()->setBodyType(BodyType::Dynamic);
    step(20);
    float fell = top.transform().position().y;
    EXPECT_LT(fell, 180);
    // The inner body falls too, beside its holder rather than inside it.
    EXPECT_LT(inner.transform().position().y, 180);
    top.get<Rigidbody2D>()->setBodyType(BodyType::Static);
    step(10);
    EXPECT_EQ(top.transform().position().y, fell);
}

// Bodies inside bodies fly and spin on their own in Box2D while their transforms stay nested:
// after the write-back each must stand where a twin does, a lone body on its own object started
// from the same pose with the same speed.
TEST_F(PhysicsPoseSync, WriteBackLeavesNestedBodiesWhereTheirTwinsAre) {
    struct Holder {
        const char* what;
        float angle;
        Vec2 scale;
    };
    const Holder holders[] = {
        {"plain", 0, {1, 1}},
        {"turned", 30, {1, 1}},
        {"mirrored", 0, {-1, 1}},
        {"turned, mirrored and scaled up", -50, {-1.5f, 1.5f}},
    };
    Physics2D::ignoreLayerCollision(9, 9);
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.what);
        GameObject& holder = make("Holder");
        holder.transform().setLocalPose({100, 50, 0}, h.angle, h.scale);
        // A chain: a body, a static body inside it, a body inside that one.
        const BodyType types[] = {BodyType::Dynamic, BodyType::Static, BodyType::Dynamic};
        GameObject* parent = &holder;
        std::vector<GameObject*> chain, twins;
        for (int i = 0; i < 3; ++i) {
            GameObject& o = make("Link", parent);
            o.setLayer(9);
            o.transform().setLocalPose({30, 10, 0}, 20.0f * float(i + 1), {1, 1});
            o.add<Rigidbody2D>().setBodyType(types[i]);
            o.add<BoxCollider2D>().setSize({10, 6});
            chain.push_back(&o);
            parent = &o;
        }
        for (int i = 0; i < 3; ++i) {
            GameObject& twin = make("Twin");
            twin.setLayer(9);
            twin.transform().setWorldMatrix(chain[std::size_t(i)]->transform().localToWorld());
            twin.add<Rigidbody2D>().setBodyType(types[i]);
            twin.add<BoxCollider2D>().setSize({10, 6});
            twins.push_back(&twin);
        }
        for (int i : {0, 2}) {
            for (GameObject* o : {chain[std::size_t(i)], twins[std::size_t(i)]}) {
                auto* body = o->get<Rigidbody2D>();
                body->setVelocity({40.0f * float(i + 1), -25});
                body->setAngularVelocity(90.0f - 70.0f * float(i));
            }
        }
        for (int frame = 1; frame <= 40; ++frame) {
            step();
            // The static middle link is carried by the first; the others are written back.
            for (int i : {0, 2}) {
                SCOPED_TRACE(frame);
                const Affine2& got = chain[std::size_t(i)]->transform().localToWorld();
                const Affine2& want = twins[std::size_t(i)]->transform().localToWorld();
                for (auto [g, w] :
                     {std::pair{got.a, want.a}, {got.b, want.b}, {got.c, want.c}, {got.d, want.d}})
                    EXPECT_NEAR(g, w, 1e-3f);
                EXPECT_NEAR(got.tx, want.tx, 1e-2f);
                EXPECT_NEAR(got.ty, want.ty, 1e-2f);
            }
        }
        destroy(holder);
        for (GameObject* t : twins) destroy(*t);
        step();
    }
}

}  // namespace
