/*
 * Simulates short-lived particles and draws the live ones as a single batch of quads. Each update
 * advances the system's clock, retires particles whose time has come, moves the rest and only then
 * emits new ones; drawing just reads the result. Particles, death times and lifetimes are parallel
 * arrays, while the death heap and the list of movers refer to them by index. Code that removes or
 * shifts particles must therefore rebuild both, and keep the live and moving counts in step.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <span>

#include "engine/core/GameObject.hpp"
#include "engine/core/RunState.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/Painter.hpp"

namespace eng {
namespace {
constexpr Vec2 kGravity{0, -981};

// Effects draw from their own sequence so that switching one on or off leaves the game's random
// numbers, and so the play itself, unchanged. Each run starts it again: where particles settle
// decides when the ground test pushes moved poses into the physics world.
constexpr std::uint32_t kFirstSeed = 12345;
std::uint32_t seed = kFirstSeed;
[[maybe_unused]] const bool seedPerRun = resetEachRun([] { seed = kFirstSeed; });

// Steps the seed shared by all systems: from the first seed the results are 20264, then 28183. The
// order in which systems are built and awakened therefore decides their sequences.
std::uint32_t nextSeed() { return seed += 7919; }

const std::shared_ptr<Sprite>& dot() {
    static const std::shared_ptr<Sprite> sprite = [] {
        Pixmap pixels(32, 32);
        Painter p(pixels);
        // Four stacked discs of radius 16, 12.5, 9 and 5.5, each at a quarter alpha, give a soft
        // falloff: 0.25 at the rim, about 0.68 in the middle (1 - 0.75^4).
        for (int i = 0; i < 4; ++i) p.fillCircle({16, 16}, 16 - i * 3.5f, Color{1, 1, 1, 0.25f});
        return std::make_shared<Sprite>("particle", std::move(pixels));
    }();
    return sprite;
}
}  // namespace

ParticleSystem::ParticleSystem() : random_(nextSeed()) {}

// Draws a random number even when both ends are equal, so making a range constant does not shift
// the later picks.
float ParticleSystem::pick(ParticleRange r) {
    return r.min + (r.max - r.min) * std::uniform_real_distribution<float>(0, 1)(random_);
}

// Particles already alive stay; only the cycle's time and the fraction owed by the rate start
// over.
void ParticleSystem::play() {
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    // An inactive object's pose may still change before it shows (a copy placed after activation).
    startBurstsDue_ = !gameObject().activeInHierarchy();
    if (!startBurstsDue_) emitStartBursts();
}

void ParticleSystem::emitStartBursts() {
    startBurstsDue_ = false;
    for (const ParticleBurst& b : bursts)
        if (b.time <= 0) emit(b.count);
}

void ParticleSystem::awake() {
    random_.seed(nextSeed());  // copies of one system must not scatter alike
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

// Works whether or not the system is playing. Particles beyond maxParticles are dropped, not
// postponed.
void ParticleSystem::emit(int n) {
    if (n <= 0 || int(live_) >= maxParticles) return;
    const Affine2& m = transform().localToWorld();
    // A cone's base lies across its axis, the same for every particle of the call.
    const Vec2 across =
        shape.kind == ParticleShape::Kind::Cone ? Vec2::fromAngle(shape.direction + 90) : Vec2{};
    for (int i = 0; i < n && int(live_) < maxParticles; ++i) {
        Vec2 position, direction;
        float u = std::uniform_real_distribution<float>(0, 1)(random_);
        if (shape.kind == ParticleShape::Kind::Circle) {
            direction = Vec2::fromAngle(360 * u);
            // The square root spreads particles evenly over the disc: a pick of 0.25 lands at half
            // the radius, because the inner half-radius disc holds a quarter of the area.
            position = direction * (shape.radius * std::sqrt(pick({0, 1})));
        } else {
            // Maps u from 0..1 to -1..1 times the half-angle: with direction 90 and angle 30, u =
            // 0.75 flies at 105 degrees.
            direction = Vec2::fromAngle(shape.direction + (2 * u - 1) * shape.angle);
            position = across * pick({-shape.radius, shape.radius});
        }
        Particle p{position, direction * pick(startSpeed), 0, {}, false};
        // The floor keeps draw from dividing by a zero lifetime.
        const float lifetime = std::max(1e-3f, pick(startLifetime));
        p.size = pick(startSize);
        p.color = Color::lerp(startColorA, startColorB, pick({0, 1}));
        // The object's pose is applied once, at birth, so moving it later leaves these particles
        // alone. Size is not scaled by the pose in either mode.
        if (worldSpace) {
            p.position = m.point(p.position);
            p.velocity = m.vector(p.velocity);
        }
        // The size before the push_back below is the new particle's index, so these entries must
        // come first. std::greater keeps the soonest death at the front of the heap.
        dueDeaths_.push_back({clock_ + lifetime, std::uint32_t(particles_.size())});
        std::push_heap(dueDeaths_.begin(), dueDeaths_.end(), std::greater<>());
        movers_.push_back(std::uint32_t(particles_.size()));
        particles_.push_back(p);
        deaths_.push_back(clock_ + lifetime);
        lifetimes_.push_back(lifetime);
        ++live_;
        ++moving_;
    }
}

// Leaves the clock and the emission state as they are, so a playing system goes on emitting.
void ParticleSystem::clear() {
    particles_.clear();
    deaths_.clear();
    lifetimes_.clear();
    dueDeaths_.clear();
    movers_.clear();
    live_ = 0;
    moving_ = 0;
}

Rect ParticleSystem::worldBounds() const {
    const Affine2& m = transform().localToWorld();
    if (live_ == 0) {
        const Vec2 at = transform().position().xy();
        return {at.x, at.y, 0, 0};
    }
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        if (ended(i)) continue;
        const Particle& p = particles_[i];
        const Vec2 at = worldSpace ? p.position : m.point(p.position);
        lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
        hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ParticleSystem::update() { simulate(useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

// Does nothing while time stands still, so waiting start bursts stay due. Particles emitted in
// this call first move in the next one.
void ParticleSystem::simulate(float dt) {
    if (dt <= 0 || (!emitting_ && live_ == 0)) return;
    if (startBurstsDue_) emitStartBursts();
    Vec2 gravity = kGravity * gravityModifier;
    // Local particles need gravity in the object's space, or it would turn along with the object.
    if (!worldSpace) gravity = transform().inverseTransformVector(gravity);
    clock_ += dt;
    expire();
    if (moving_ > 0) move(gravity, dt);
    if (!emitting_) return;
    float before = cycleTime_;
    cycleTime_ += dt;
    for (const ParticleBurst& b : bursts)
        if (b.time > before && b.time <= cycleTime_) emit(b.count);
    // Carries fractions between frames: 10 per second at 0.016 s adds 0.16 a frame, so the seventh
    // frame emits one particle and keeps 0.12.
    emitDebt_ += rateOverTime * rateMultiplier * dt;
    int whole = int(emitDebt_);
    emitDebt_ -= float(whole);
    emit(whole);
    if (cycleTime_ >= duration) {
        if (looping) {
            // Keeps the overshoot, 5.01 becoming 0.01 for a duration of 5. Bursts up to that time
            // fire now because the next frame's window begins after it.
            cycleTime_ -= duration;
            for (const ParticleBurst& b : bursts)
                if (b.time <= cycleTime_) emit(b.count);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::expire() {
    while (!dueDeaths_.empty() && clock_ >= dueDeaths_.front().first) {
        // Takes off 1 only for a particle still moving; a resting one already left the count in
        // move. Its index stays valid because compaction waits until the loop is over.
        moving_ -= !particles_[dueDeaths_.front().second].resting;
        --live_;
        std::pop_heap(dueDeaths_.begin(), dueDeaths_.end(), std::greater<>());
        dueDeaths_.pop_back();
    }
    if (live_ == 0) {
        // Compacts only once the ended outnumber the live: of 10 slots, 4 live triggers it and 5
        // does not.
        clear();
    } else if (particles_.size() - live_ > live_) {
        compact();
    }
}

// Slides survivors down in place; `kept` never passes `i`, so no unread slot is overwritten.
// Indices change, hence the fresh heap and movers.
void ParticleSystem::compact() {
    std::size_t kept = 0;
    dueDeaths_.clear();
    movers_.clear();
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        if (ended(i)) continue;
        if (!particles_[i].resting) movers_.push_back(std::uint32_t(kept));
        particles_[kept] = particles_[i];
        deaths_[kept] = deaths_[i];
        lifetimes_[kept] = lifetimes_[i];
        dueDeaths_.push_back({deaths_[kept], std::uint32_t(kept)});
        ++kept;
    }
    particles_.resize(kept);
    deaths_.resize(kept);
    lifetimes_.resize(kept);
    std::make_heap(dueDeaths_.begin(), dueDeaths_.end(), std::greater<>());
}

void ParticleSystem::move(Vec2 gravity, float dt) {
    // Ended particles leave the movers as they are met; with collision on, the moved points are
    // gathered for one ground test (shared room: frames run on one thread).
    static std::vector<Vec2> moved;
    static std::vector<bool> inside;
    // Set only when local points must be converted to world space for the ground test.
    const Affine2* m = collision && !worldSpace ? &transform().localToWorld() : nullptr;
    if (collision) moved.resize(movers_.size());
    std::size_t n = 0;
    for (const std::uint32_t i : movers_) {
        if (ended(i)) continue;
        Particle& p = particles_[i];
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (collision) moved[n] = m ? m->point(p.position) : p.position;
        // `n` never runs ahead of the loop, so the list can be packed while it is being read; it
        // is resized only afterwards.
        movers_[n++] = i;
    }
    movers_.resize(n);
    if (!collision || n == 0) return;
    // Passes just the first n points, as `moved` may end in unused room left by ended particles.
    Physics2D::insideStatic(std::span<const Vec2>(moved.data(), n), inside, collisionMask);
    std::size_t kept = 0;
    auto in = inside.cbegin();
    for (std::size_t k = 0; k < n; ++k, ++in) {
        const std::uint32_t i = movers_[k];
        // A resting particle stays where this step took it and is still drawn and counted as live,
        // but is no longer moved or tested.
        if (*in) {
            particles_[i].resting = true;
            particles_[i].velocity = {};
            --moving_;
        } else {
            movers_[kept++] = i;
        }
    }
    movers_.resize(kept);
}

void ParticleSystem::draw(DrawContext& context) {
    if (!isActiveAndEnabled() || live_ == 0) return;
    const std::shared_ptr<Sprite>& picture = sprite ? sprite : dot();
    std::string texture = context.textureOf(*picture);
    const Affine2& m = transform().localToWorld();
    std::vector<Renderer::Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(live_ * 4);
    indices.reserve(live_ * 6);
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        if (ended(i)) continue;
        const Particle& p = particles_[i];
        // Runs from 0 at birth to 1 at death: a lifetime of 2 ending at 10 gives 0.75 at clock
        // 9.5. Subtracting as doubles first keeps precision when the clock has grown large.
        const float life = 1 - float(deaths_[i] - clock_) / lifetimes_[i];
        float half = p.size * sizeOverLifetime.evaluate(life) / 2;
        Color tint = colorOverLifetime.evaluate(life);
        Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        Vec2 centre = worldSpace ? p.position : m.point(p.position);
        int k = int(vertices.size());
        // Corners go bottom-left, top-left, top-right, bottom-right; v is 1 at the bottom because
        // pixmap rows are stored from the top. Quads stay upright however the object is turned.
        vertices.push_back({centre + Vec2{-half, -half}, c, {0, 1}});
        vertices.push_back({centre + Vec2{-half, half}, c, {0, 0}});
        vertices.push_back({centre + Vec2{half, half}, c, {1, 0}});
        vertices.push_back({centre + Vec2{half, -half}, c, {1, 1}});
        indices.insert(indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    context.triangles(std::move(vertices), indices, texture);
}

}  // namespace eng
