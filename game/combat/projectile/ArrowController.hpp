#pragma once
// A projectile: launched along its nose, steered into its flight, sticking in or bouncing off what
// it meets, and destroyed on its timer.
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace game {

class StickmanArcherController;

class ArrowController : public eng::Cloneable<ArrowController> {
public:
    /// Where the projectile is in its life.
    enum class ArrowStatus {
        idle = 0,        ///< made, not launched: the body does not simulate
        simulating = 1,  ///< flying: snapshots, nose steering and the stick test run
        fixedjoint = 2,  ///< stuck in what it hit, for good
    };
    /// The hit event: damage, the projectile, and the contact from the projectile's side.
    using ArrowEvent = eng::Event<float, eng::Ref<ArrowController>, eng::Collision2D>;

    /// The pose of the projectile at one moment.
    struct TransformStatus {
        eng::Vec3 position;  ///< world position
        float rotation = 0;  ///< world angle, degrees
    };
    /// The last few poses, oldest first.
    struct TransformRecord {
        std::vector<TransformStatus> statuses;  ///< oldest first
        TransformRecord() = default;
        /// `length` entries, each holding the transform's current pose.
        TransformRecord(int length, const eng::Transform& t);
        /// Every entry takes the transform's current pose.
        void fill(const eng::Transform& t);
        /// Drops the oldest pose and appends the current one.
        void updateRecord(const eng::Transform& t);
    };

    /// Layer a stuck projectile's root moves to.
    static constexpr int kStuckLayer = 13;

    /// Damage carried to the hit event.
    float damage = 100;
    /// Stick threshold divisor; infinity always sticks.
    float sharpness = 1;
    /// Push-in depth as a fraction of the projectile's rect width.
    float piercing = 0.3f;
    /// Push in by the full `piercing` depth whatever the hit quality.
    bool alwaysMaxPiercing = false;
    /// Stick on any contact while flying, skipping the tag and quality tests.
    bool forceFixed = false;
    /// On sticking, restore the last recorded angle and place the projectile at the hit point plus the push-in.
    bool refixPosition = true;
    /// Cap of a solved launch speed.
    float maxForce = 800;
    /// Contact speed that counts as full speed in the stick rule.
    float maxVelocity = 800;
    /// Nose-steering torque factor.
    float torqueScale = 150;
    /// Multiplier of the launch speed.
    float ShotForceScale = 1;
    /// Seconds from launch, and again from sticking, until the projectile is destroyed; negative: never.
    float destroyDelay = 0;
    /// Objects with these tags never collide with the projectile.
    std::vector<std::string> ignoreTags;
    /// Contacts with these tags never stick: the projectile bounces.
    std::vector<std::string> collidableTags;
    /// When set, contacts are not handled at all.
    bool RaycastCalculate = false;
    /// Raised once, when the projectile sticks.
    ArrowEvent onHit;
    /// Launch sound (falls back to "shoot").
    std::shared_ptr<const eng::AudioClip> arrowShotSound;
    /// Stick-in-scenery sound (falls back to "arrowConnect").
    std::shared_ptr<const eng::AudioClip> arrowFixedSound;
    /// Stick-in-fighter sound.
    std::shared_ptr<const eng::AudioClip> arrowFixedDamageSound;

    ArrowController();
    ArrowController(const ArrowController&) = default;

    /// Where the projectile is in its life.
    ArrowStatus status() const { return status_; }
    /// The animation controller that receives "shot", "firstCollide" and "fixed", if any.
    eng::Animator* anim() const { return anim_.get(); }
    /// The body's gravity scale captured at creation, or its current one before that.
    float realGravityScale() const;

    /// Launches at `speed` along the nose, as if it had flown `forceTime` seconds already.
    void shot(float speed, float forceTime = 0);
    /// The launch speed that carries the rect centre, fired at `angle` degrees, through `dest` under
    /// the body's gravity; NaN when none does; at most `maxForce`.
    float angleToSpeedToDestination(float angle, eng::Vec3 dest) const;
    /// The same solve from `start` under world gravity × `templateGravityScale`; the capped speed
    /// is divided by the square root of `gravityScale`. Shows the line from start to destination in
    /// red for 5 s while debug drawing is on.
    float angleToSpeedToDestination(float angle, eng::Vec3 start, eng::Vec3 dest, float templateGravityScale,
                                    float gravityScale) const;
    /// The velocity along the unit direction `u` that covers the displacement `dest` under `accleration`
    /// (NaN components when none does).
    static eng::Vec2 getForceByVector(eng::Vec2 u, eng::Vec2 dest, eng::Vec2 accleration);
    /// Position and velocity after `time` seconds of uniform acceleration.
    static std::pair<eng::Vec2, eng::Vec2> getPositionAfterTime(eng::Vec2 position, eng::Vec2 velocity,
                                                                eng::Vec2 acceleration, float time);
    /// s + v·t + a·t²/2.
    static float sAfterTime(float s, float v, float a, float t) { return s + v * t + a * t * t / 2; }
    /// v + a·t.
    static float velocityAfterTime(float v, float a, float t) { return v + a * t; }
    /// origin - param wrapped into [-180, 180).
    static float offsetOfAngle(float param, float origin);
    /// An infinite value becomes the largest finite float of its sign.
    static float outInfinity(float v);

    /// Cancels a pending destruction and destroys the projectile `time` game seconds from now.
    void invokeDestroy(float time);
    /// Cancels a pending destruction: the projectile stays.
    void stopDestroy();
    /// Waits `time` game seconds, then destroys the projectile.
    eng::Routine autoDestroy(float time);
    /// Back to idle: the body does not simulate, the fixed joint is off.
    void Idle();
    /// Every collider of the projectile ignores the colliders on active objects with these tags.
    void ignoreTagsCollision(const std::vector<std::string>& tags);
    /// Plays the particle system on the child `name` (nothing when there is none).
    void startParticle(std::string name);
    /// Stops the particle system on the child `name`.
    void stopParticle(std::string name);
    /// Stops it at the end of a 0.4 s game-time tween on the particle's object.
    void stopParticleDelay(std::string name);
    /// Stops it at the end of a 0.2 s game-time tween.
    void stopParticleDelay0p2(std::string name);
    /// Stops it at the end of a 0.2 s game-time tween as well (the name says 0.1; templates rely on 0.2).
    void stopParticleDelay0p1(std::string name);
    /// Every collider below the projectile, inactive ones included.
    std::vector<eng::Collider2D*> getColliders() const;
    /// Does nothing: projectile templates may call it, but triggers play no part in a projectile's hit.
    void enableTrigger(bool enable);
    /// Does nothing: a projectile's hit is found from its contacts, never from a ray of its own.
    void UpdateRaycast();
    /// The colliders of every live projectile.
    static const std::vector<eng::Ref<eng::Collider2D>>& arrowsCollider();

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision2D& collision) override;
    void onJointBreak(eng::Joint2D& joint) override;
    void onDestroy() override;

private:
    /// The stick-or-bounce decision for one contact.
    void hit(const eng::Collision2D& collision);
    /// Where the nose entered the collider it hit.
    eng::Vec2 hitPoint(const eng::Collision2D& collision) const;
    /// The stuck state: trigger, sound, layer, no joints, no simulation.
    void Fixed(const eng::Collider2D& collider);
    eng::Rigidbody2D* body() const;
    void play(const std::shared_ptr<const eng::AudioClip>& clip) const;
    void stopParticleAfter(const std::string& name, float seconds);

    /// Whether a shield or the fighter holding one lets this contact pass untouched.
    bool stoppedByShield(const eng::Collider2D& other);

    ArrowStatus status_ = ArrowStatus::idle;
    // The fighter whose shield this projectile touched: immune to it for the rest of its flight.
    eng::Ref<StickmanArcherController> ignoreArcher_;
    eng::Ref<eng::Animator> anim_;
    eng::Ref<eng::AudioSource> audioSource_;
    TransformRecord record_;  // empty until the projectile is made
    bool firstCollide_ = false;
    float capturedGravityScale_ = std::numeric_limits<float>::quiet_NaN();
    eng::RoutineHandle destroyRoutine_;
};

}  // namespace game
