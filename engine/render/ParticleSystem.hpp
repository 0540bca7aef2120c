#pragma once
// Small effects: blood, sparks, dust and fireworks as many short-lived coloured quads.
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Keyframes.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/WorldRenderer.hpp"

namespace eng {

/// A value drawn evenly between two ends for each new particle (equal ends: a constant).
struct ParticleRange {
    float min = 0, max = 0;
};

/// Where particles start and which way they fly. Circle: anywhere within `radius`, flying outwards;
/// Cone: across a base of `radius` at the emitter, within `angle` degrees either side of the emission
/// direction.
struct ParticleShape {
    enum class Kind { Circle, Cone } kind = Kind::Circle;
    float radius = 0;        ///< size of the starting area
    float angle = 25;        ///< half the cone's opening, degrees
    float direction = 90;    ///< the cone's axis in the object's space, degrees from +x
};

/// A count of particles emitted at a time after each cycle's start.
struct ParticleBurst {
    float time = 0;  ///< seconds into the cycle
    int count = 0;   ///< particles emitted at once
};

/// Emits for `duration` seconds per cycle (repeating when looping) at `rate` per second plus bursts;
/// each particle flies straight under gravity, its size and colour scaled over its life. `play` and
/// `stop` work on inactive objects too: the simulation, and a played cycle's first bursts, wait until
/// the object is active. With `collision` on, a particle that enters a collider that never moves stops
/// where it entered, for the rest of its life.
class ParticleSystem : public Cloneable<ParticleSystem, WorldRenderer> {
public:
    ParticleSystem();

    // ---- control ----
    /// Starts (or restarts) a cycle of emission.
    void play();
    /// Ends emission; the live particles finish their lives.
    void stop() { emitting_ = false; }
    /// Removes every live particle.
    void clear();
    /// Emits n particles now.
    void emit(int n);
    /// Emitting or some particle alive.
    bool isAlive() const { return emitting_ || live_ > 0; }
    /// Emitting.
    bool isPlaying() const { return emitting_; }
    /// Live particles.
    int particleCount() const { return int(live_); }
    /// The world rectangle around the live particles' centres (empty, at the object, when none).
    Rect worldBounds() const;

    // ---- settings ----
    bool playOnAwake = true;          ///< plays (again) whenever the object becomes active
    bool looping = true;              ///< starts a new cycle after each duration
    float duration = 5;               ///< seconds of one cycle (set it while stopped)
    ParticleRange startLifetime{1, 1};   ///< seconds each particle lives
    ParticleRange startSpeed{100, 100};  ///< units per second
    ParticleRange startSize{10, 10};     ///< units across
    Color startColorA = Color::white();  ///< each particle's colour lies between these two
    Color startColorB = Color::white();
    float rateOverTime = 10;          ///< particles per second
    float rateMultiplier = 1;         ///< scales the rate
    std::vector<ParticleBurst> bursts;   ///< counts emitted at times into each cycle
    ParticleShape shape;              ///< where they start and which way they fly
    bool worldSpace = true;           ///< particles stay where emitted (else they move with the object)
    float gravityModifier = 0;        ///< times the world gravity (0, -981)
    LinearCurve sizeOverLifetime;     ///< multiplies the size over life (0..1)
    ColorGradient colorOverLifetime;  ///< multiplies the colour over life (0..1)
    bool useRealTime = false;         ///< runs on real time (effects on paused screens)
    int maxParticles = 1000;          ///< emission stops at this many live particles
    bool collision = false;           ///< particles stop in colliders that never move (ground, walls)
    std::uint32_t collisionMask = ~0u;  ///< the layers whose colliders stop them
    std::shared_ptr<Sprite> sprite;   ///< the picture of a particle; none: a soft round dot

    void awake() override;
    void onEnable() override;
    void update() override;
    void draw(DrawContext& context) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size;
        Color color;
        bool resting = false;  // stopped in a collider
    };
    float pick(ParticleRange r);
    void simulate(float dt);
    /// Counts the particles whose lives ended by now, and sweeps them out once they are many.
    void expire();
    /// Removes the ended particles, keeping the others' order (their drawing order).
    void compact();
    bool ended(std::size_t i) const { return clock_ >= deaths_[i]; }
    void emitStartBursts();
    /// Moves the moving particles and, with collision on, stops those that moved into a collider.
    void move(Vec2 gravity, float dt);

    // Ages follow from the system's clock and each particle's death time, so a frame where every
    // particle lies still touches none of them. Ended particles stay in place (skipped) until they
    // are as many as the live ones: removing them keeps the drawing order and costs a pass.
    std::vector<Particle> particles_;
    std::vector<double> deaths_;  // on clock_
    std::vector<float> lifetimes_;
    // The live particles' deaths, soonest first, with their place in particles_.
    std::vector<std::pair<double, std::uint32_t>> dueDeaths_;
    // The places of the particles not resting, in order; ended ones leave at the next move.
    std::vector<std::uint32_t> movers_;
    double clock_ = 0;        // seconds this system has simulated
    std::size_t live_ = 0;    // particles not ended
    std::size_t moving_ = 0;  // live particles not resting
    bool emitting_ = false;
    bool startBurstsDue_ = false;  // played while inactive: the first bursts wait for the object
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::minstd_rand random_;
};

}  // namespace eng
