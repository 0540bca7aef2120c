// Patrolling a path at its speed through the real engine: the approach, looping and back and forth,
// a path of one point or none, and an object pinned to a patrolling one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/fighter/TransformGripper.hpp"
#include "support/EngineTest.hpp"

using namespace eng;
using game::MovableObject;

namespace {

class Patrol : public testing_support::EngineTest {
protected:
    /// A path holder with points at these world positions.
    Transform& path(const std::vector<Vec2>& points) {
        GameObject& holder = make("StickmanMovePoint");
        for (Vec2 p : points) holder.addChild("Point").transform().setPosition(p);
        return holder.transform();
    }
    /// An object at `from` patrolling the path.
    GameObject& walker(Vec2 from, Transform& points, float speed, LoopType loop) {
        GameObject& o = make("Walker");
        o.transform().setPosition(from);
        auto& mover = o.add<MovableObject>();
        mover.points = &points;
        mover.speed = speed;
        mover.loopType = loop;
        return o;
    }
    static Vec2 at(const GameObject& o) { return o.transform().position().xy(); }
    /// Runs game seconds (60 frames a second).
    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(Patrol, WalksThePathAtItsSpeedLoopingOrBackAndForth) {
    // 150 units at 50 per second: 3 s per pass, after a 2 s approach from 100 units left.
    struct Case {
        const char* what;
        LoopType loop;
        std::vector<std::pair<float, Vec2>> expected;  // seconds since the mover started, position
    };
    const Case cases[] = {
        {"loop", LoopType::Restart,
         {{1, {-50, 0}}, {2, {0, 0}}, {3, {50, 0}}, {4.5f, {100, 25}}, {5.5f, {25, 0}}, {7.5f, {100, 25}}, {8.5f, {25, 0}}}},
        {"back and forth", LoopType::PingPong,
         {{1, {-50, 0}}, {3, {50, 0}}, {4.5f, {100, 25}}, {5.5f, {100, 25}}, {6.5f, {75, 0}}, {9.5f, {75, 0}}, {10.5f, {100, 25}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform& points = path({{0, 0}, {100, 0}, {100, 50}});
        std::vector<Ref<Transform>> corners;
        for (auto& p : points.gameObject().children()) corners.emplace_back(&p->transform());
        EXPECT_FLOAT_EQ(MovableObject::distance(corners), 150);
        GameObject& o = walker({-100, 0}, points, 50, c.loop);
        step();  // the mover starts
        float elapsed = 0;
        for (auto [when, where] : c.expected) {
            seconds(when - elapsed);
            elapsed = when;
            EXPECT_LT((at(o) - where).length(), 1.5f)
                << "at " << when << " s: (" << at(o).x << ", " << at(o).y << ")";
        }
        destroy(o);
        destroy(points.gameObject());
        step();
    }
}

TEST_F(Patrol, OnePointStandsStillAndNoPointsStayPut) {
    Transform& one = path({{40, 30}});
    GameObject& a = walker({0, 0}, one, 50, LoopType::PingPong);
    Transform& none = path({});
    GameObject& b = walker({-20, 5}, none, 50, LoopType::Restart);
    seconds(3);
    EXPECT_LT((at(a) - Vec2{40, 30}).length(), 0.01f);
    EXPECT_EQ(at(b), (Vec2{-20, 5}));
    seconds(2);
    EXPECT_LT((at(a) - Vec2{40, 30}).length(), 0.01f);
}

TEST_F(Patrol, StopMoveHaltsWhereItIsAndAGripperCarriesItsLoad) {
    Transform& points = path({{0, 0}, {300, 0}});
    GameObject& o = walker({0, 0}, points, 60, LoopType::PingPong);
    GameObject& load = make("Load");
    o.add<game::TransformGripper>().gripable = &load.transform();
    seconds(1);
    EXPECT_LT((at(load) - at(o)).length(), 1e-3f);
    EXPECT_GT(at(o).x, 50);
    o.get<MovableObject>()->stopMove();
    Vec2 stopped = at(o);
    seconds(1);
    EXPECT_EQ(at(o), stopped);
    EXPECT_EQ(o.get<MovableObject>(), nullptr);
    EXPECT_LT((at(load) - stopped).length(), 1e-3f);
}

}  // namespace
