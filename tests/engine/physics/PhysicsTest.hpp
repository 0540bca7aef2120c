#pragma once
// Fixture for physics tests: the real engine headless, with builders for the bodies most tests need
// and a component that records every physics event its object receives.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "support/EngineTest.hpp"

namespace physics_test {

/// Records the physics events of its object as "enter:Other", "stay:Other", "exit:Other" (trigger
/// events as "tenter", "tstay", "texit"; joint breaks as "break"), with their records.
class EventLog : public eng::Cloneable<EventLog> {
public:
    std::vector<std::string> events;
    std::vector<eng::Collision2D> records;

    void onCollisionEnter(const eng::Collision2D& c) override { add("enter", c); }
    void onCollisionStay(const eng::Collision2D& c) override { add("stay", c); }
    void onCollisionExit(const eng::Collision2D& c) override { add("exit", c); }
    void onTriggerEnter(const eng::Collision2D& c) override { add("tenter", c); }
    void onTriggerStay(const eng::Collision2D& c) override { add("tstay", c); }
    void onTriggerExit(const eng::Collision2D& c) override { add("texit", c); }
    void onJointBreak(eng::Joint2D&) override { events.push_back("break"); }

    /// How many events of that kind arrived.
    int count(const std::string& kind) const {
        int n = 0;
        for (auto& e : events) n += e.rfind(kind + ":", 0) == 0 || e == kind;
        return n;
    }
    /// The events with consecutive repeats folded: enter, stay, stay, exit -> enter, stay, exit.
    std::vector<std::string> folded() const {
        std::vector<std::string> out;
        for (auto& e : events)
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }

private:
    void add(const char* kind, const eng::Collision2D& c) {
        eng::Collider2D* other = c.otherCollider.get();
        events.push_back(std::string(kind) + ":" + (other ? other->gameObject().name() : "?"));
        records.push_back(c);
    }
};

class PhysicsTest : public testing_support::EngineTest {
public:  // case tables in the tests reach the builders
    using EngineTest::make;
    using EngineTest::step;

    void SetUp() override {
        EngineTest::SetUp();
        eng::Physics2D::setGravity({0, 0});
    }

    /// An object with a body and a box collider.
    eng::GameObject& box(const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::BodyType type) {
        eng::GameObject& o = make(name);
        o.transform().setPosition(at);
        o.add<eng::Rigidbody2D>().setBodyType(type);
        o.add<eng::BoxCollider2D>().setSize(size);
        return o;
    }
    /// An object with a body and a circle collider.
    eng::GameObject& ball(const std::string& name, eng::Vec2 at, float radius, eng::BodyType type) {
        eng::GameObject& o = make(name);
        o.transform().setPosition(at);
        o.add<eng::Rigidbody2D>().setBodyType(type);
        o.add<eng::CircleCollider2D>().setRadius(radius);
        return o;
    }
    /// A box collider on an object without a body (it sits on a hidden static body).
    eng::GameObject& bareBox(const std::string& name, eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject& o = make(name);
        o.transform().setPosition(at);
        o.add<eng::BoxCollider2D>().setSize(size);
        return o;
    }
};

}  // namespace physics_test
