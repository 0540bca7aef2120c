#pragma once
// A duel written the simplest way with Box2D alone: the yardstick for the game's whole frame. It
// holds what an endless match holds on average, or a little more: the ground, three fighters of
// fourteen bones with one box per bone, the living ones' bones moved every step as an animation
// would, a fresh corpse falling and settling, and two arrows always in flight as bullets.
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <vector>

namespace bench {

class PlainDuel {
public:
    PlainDuel();
    PlainDuel(const PlainDuel&) = delete;
    PlainDuel& operator=(const PlainDuel&) = delete;
    ~PlainDuel();

    /// One step of play: every 6 seconds an enemy dies (its bones go limp, jointed, with a push)
    /// and the one that died before stands again; the living bones take this step's animated pose;
    /// an arrow that met something or left the arena is shot again; then the world steps.
    void step();

    b2World& world() { return world_; }
    /// How many fighters stand now (the player and one enemy).
    int living() const;
    /// Arrows that met something since they were last shot (each is shot again next step).
    int landed() const;

    static constexpr float kDt = 1.0f / 60.0f;
    /// Steps between two deaths.
    static constexpr int kTurn = 360;

private:
    struct Fighter {
        float x = 0;       ///< where the pelvis stands, metres
        float facing = 1;  ///< +1 right, -1 left
        bool alive = true;
        std::vector<b2Body*> bones;
        std::vector<b2Joint*> joints;
    };
    struct Arrow {
        b2Body* body = nullptr;
        bool landed = false;
        int shots = 0;
    };
    /// Knows which arrows met something: the world may not be changed while it steps.
    class Landings : public b2ContactListener {
    public:
        explicit Landings(std::array<Arrow, 2>& arrows) : arrows_(arrows) {}
        void BeginContact(b2Contact* contact) override;

    private:
        std::array<Arrow, 2>& arrows_;
    };

    void build(Fighter& f, int group);
    void animate(Fighter& f);
    void die(Fighter& f);
    void standUp(Fighter& f);
    void shoot(Arrow& a);

    b2World world_;
    std::array<Fighter, 3> fighters_;
    std::array<Arrow, 2> arrows_;
    Landings landings_{arrows_};
    int steps_ = 0;
};

}  // namespace bench
