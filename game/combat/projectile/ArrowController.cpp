/*
 * Carries a projectile from idle through flight to being stuck in whatever it hit. The body stays
 * unsimulated until shot sets its launch pose and velocity; update then records recent poses and
 * turns the nose along the flight. A contact uses that record to find the entry point and to judge
 * whether the hit is fast and square enough to stick, after which the projectile becomes a child
 * of the struck object and stops simulating. The solve functions work separately, giving the
 * launch speed that reaches a target at a given angle.
 */
#include "game/combat/projectile/ArrowController.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/DebugDraw.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/body/JointUtility.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/foundation/util/TweenAction.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/foundation/util/UniversalFunc.hpp"

namespace game {

namespace {

// Stands for no answer: an aim with no solution, or a gravity scale that can't be read. Test it
// with isnan, since NaN compares unequal even to itself.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// With three poses, the oldest and the newest lie two recorded updates apart, which gives the hit
// search a direction.
constexpr int kRecordLength = 3;
/// How a solve from a given start shows itself while debug drawing is on.
constexpr eng::Color kSolveLine{1, 0, 0, 1};
constexpr float kSolveLineSeconds = 5;

// One list shared by all projectiles; awake adds to it and onDestroy removes from it.
std::vector<eng::Ref<eng::Collider2D>>& liveArrowColliders() {
    static std::vector<eng::Ref<eng::Collider2D>> colliders;
    return colliders;
}

bool hasTag(const eng::GameObject& o, const std::vector<std::string>& tags) {
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return o.compareTag(t); });
}

/// The first ray hit on `object`'s colliders between two points, or `to` itself when none.
eng::Vec2 firstHitOn(const eng::GameObject& object, eng::Vec2 from, eng::Vec2 to) {
    eng::Vec2 d = to - from;
    float length = d.length();
    // Guards the division by length below; written as a negation so that a NaN length also returns
    // here.
    if (!(length > 1e-4f)) return to;
    for (const eng::RaycastHit2D& h : eng::Physics2D::raycastAll(from, d / length, length))
        if (&h.collider->gameObject() == &object) return h.point;
    return to;
}

}  // namespace

ArrowController::ArrowController() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("startParticle", &ArrowController::startParticle);
        eng::Handlers::add("stopParticle", &ArrowController::stopParticle);
        eng::Handlers::add("stopParticleDelay", &ArrowController::stopParticleDelay);
        eng::Handlers::add("stopParticleDelay0p2", &ArrowController::stopParticleDelay0p2);
        eng::Handlers::add("stopParticleDelay0p1", &ArrowController::stopParticleDelay0p1);
        return true;
    }();
    (void)registered;
}

// ---------------------------------------------------------------- record

ArrowController::TransformRecord::TransformRecord(int length, const eng::Transform& t)
    : statuses(static_cast<std::size_t>(length)) {
    fill(t);
}

// Every slot gets the same pose, so the recorded path has no length until updates add movement.
void ArrowController::TransformRecord::fill(const eng::Transform& t) {
    for (TransformStatus& s : statuses) s = {t.position(), t.angle()};
}

void ArrowController::TransformRecord::updateRecord(const eng::Transform& t) {
    if (statuses.empty()) return;
    // Poses A, B, C become B, C, A, and the last slot is then overwritten with the new pose D,
    // leaving B, C, D from oldest to newest.
    std::rotate(statuses.begin(), statuses.begin() + 1, statuses.end());
    statuses.back() = {t.position(), t.angle()};
}

// ---------------------------------------------------------------- lifecycle

void ArrowController::awake() {
    if (!arrowFixedSound) arrowFixedSound = eng::AudioClip::named("arrowConnect");
    if (!arrowShotSound) arrowShotSound = eng::AudioClip::named("shoot");
    eng::AudioSource* source = gameObject().getInChildren<eng::AudioSource>(true);
    if (!source) source = &gameObject().add<eng::AudioSource>();
    source->playOnAwake = false;
    source->volume = 0.4f;
    audioSource_ = source;
    record_ = TransformRecord(kRecordLength, transform());
    anim_ = gameObject().get<eng::Animator>();
    // Physics must not move the projectile before shot releases it.
    Idle();
    for (eng::Collider2D* c : getColliders()) liveArrowColliders().emplace_back(c);
    // Captured at wake-up, so realGravityScale keeps reporting this value even if the body's scale
    // is changed later.
    if (eng::Rigidbody2D* rb = body()) capturedGravityScale_ = rb->gravityScale();
}

void ArrowController::start() { ignoreTagsCollision(ignoreTags); }

void ArrowController::onDestroy() {
    // Sweeps out references that have already died along with the colliders of this object and its
    // descendants.
    std::erase_if(liveArrowColliders(), [this](const eng::Ref<eng::Collider2D>& c) {
        return !c || &c->gameObject() == &gameObject() || c->gameObject().isChildOf(gameObject());
    });
}

const std::vector<eng::Ref<eng::Collider2D>>& ArrowController::arrowsCollider() {
    // Dead entries are dropped first, so callers get no null references. The result is the shared
    // list itself, which changes as projectiles wake and are destroyed.
    std::erase_if(liveArrowColliders(), [](const eng::Ref<eng::Collider2D>& c) { return !c; });
    return liveArrowColliders();
}

eng::Rigidbody2D* ArrowController::body() const { return gameObject().get<eng::Rigidbody2D>(); }

float ArrowController::realGravityScale() const {
    // Before awake has captured a value the body is asked directly; with no body either, the
    // result is NaN.
    if (!std::isnan(capturedGravityScale_)) return capturedGravityScale_;
    eng::Rigidbody2D* rb = body();
    return rb ? rb->gravityScale() : kNaN;
}

// ---------------------------------------------------------------- launch and timer

void ArrowController::shot(float speed, float forceTime) {
    eng::Rigidbody2D* rb = body();
    if (!rb) {
        eng::log::error(fmt::format("{}: a projectile needs a body to fly", describe()));
        return;
    }
    status_ = ArrowStatus::simulating;
    rb->setSimulated(true);
    eng::Vec2 position = transform().position().xy();
    // Taken from a point on the local x axis through the full transform, so a mirrored projectile
    // launches towards its mirrored side.
    eng::Vec2 direction = (transform().transformPoint({10, 0}) - position).normalized();
    eng::Vec2 velocity = direction * (speed * ShotForceScale);
    eng::Vec2 acceleration = eng::Physics2D::gravity() * rb->gravityScale();
    // The flight starts forceTime seconds along its arc, with both position and velocity moved on,
    // so it follows the same curve as an unadvanced shot.
    auto [p, v] = getPositionAfterTime(position, velocity, acceleration, forceTime);
    transform().setPosition(eng::Vec3(p, 0));
    rb->setVelocity(v);
    // The archer places the projectile after it was made: the record starts from the launch pose.
    record_.fill(transform());
    if (anim_) anim_->setTrigger("shot");
    for (eng::FixedJoint2D* j : gameObject().getAll<eng::FixedJoint2D>()) j->setEnabled(false);
    // A negative delay means no timed removal.
    if (destroyDelay >= 0) invokeDestroy(destroyDelay);
    if (speed > 20) play(arrowShotSound);
}

void ArrowController::invokeDestroy(float time) {
    // Only one removal timer runs at a time: sticking after launch restarts the full delay instead
    // of letting the launch timer cut it short.
    stopDestroy();
    destroyRoutine_ = startRoutine(autoDestroy(time));
}

void ArrowController::stopDestroy() {
    if (destroyRoutine_.isSet()) stopRoutine(destroyRoutine_);
    destroyRoutine_ = {};
}

eng::Routine ArrowController::autoDestroy(float time) {
    co_await eng::wait::seconds(time);
    eng::destroy(gameObject());
}

void ArrowController::Idle() {
    status_ = ArrowStatus::idle;
    if (eng::Rigidbody2D* rb = body()) rb->setSimulated(false);
    for (eng::FixedJoint2D* j : gameObject().getAll<eng::FixedJoint2D>()) j->setEnabled(false);
}

void ArrowController::ignoreTagsCollision(const std::vector<std::string>& tags) {
    // Pairs are made only with objects that carry the tag at the time of the call; ones created
    // later still collide.
    std::vector<eng::Collider2D*> own = getColliders();
    for (const std::string& tag : tags)
        for (eng::GameObject* other : eng::findAllWithTag(tag))
            for (eng::Collider2D* theirs : other->getAll<eng::Collider2D>())
                for (eng::Collider2D* mine : own) eng::Physics2D::ignoreCollision(*mine, *theirs);
}

std::vector<eng::Collider2D*> ArrowController::getColliders() const {
    return gameObject().selfOrDescendants<eng::Collider2D>(true);
}

void ArrowController::enableTrigger(bool) {}

void ArrowController::UpdateRaycast() {}

// ---------------------------------------------------------------- flight

void ArrowController::update() {
    // Recording stops while time stands still; otherwise the record would fill with equal poses
    // and lose the flight direction.
    if (eng::Time::timeScale() == 0 || status_ != ArrowStatus::simulating) return;
    record_.updateRecord(transform());
    eng::Rigidbody2D* rb = body();
    if (!rb) return;
    eng::Vec2 v = rb->velocity();
    float speed = v.length();
    // At 5 or slower the direction of flight is too weak a guide, so the nose is left alone; a NaN
    // speed stops here too.
    if (!(speed > 5)) return;
    // A mirrored projectile's nose is its local -x: aim that along the flight instead.
    float sign = transform().lossyScale().x < 0 ? -1.0f : 1.0f;
    float target = UniversalFunc::vector2toQuaternion(v * sign, 0);
    float off = offsetOfAngle(transform().eulerZ(), target);
    // Torque grows with both the misalignment and the speed: 90 degrees off at speed 20 gives 90 /
    // 180 * 20 = 10 before torqueScale, with the sign of the offset.
    rb->addTorque(std::abs(off) / 180 * speed * (off < 0 ? -1.0f : 1.0f) * torqueScale);
}

// ---------------------------------------------------------------- contact

void ArrowController::onCollisionEnter(const eng::Collision2D& collision) {
    if (!RaycastCalculate) hit(collision);
}

eng::Vec2 ArrowController::hitPoint(const eng::Collision2D& collision) const {
    const eng::Collider2D& other = *collision.otherCollider;
    // The search runs from the oldest pose to twice the recorded distance, because the surface may
    // lie beyond the newest pose: poses at x 0 and 1 search up to x 2.
    eng::Vec2 first = record_.statuses.front().position.xy();
    eng::Vec2 last = record_.statuses.back().position.xy();
    eng::Vec2 ahead = first + (last - first) * 2;
    eng::Vec2 found = firstHitOn(other.gameObject(), first, ahead);
    // firstHitOn returns the end point itself on a miss, so a different point means a real hit.
    if (found != ahead) return found;
    // The path missed the collider (it moved, or the nose grazed it): look along a longer line.
    eng::Vec2 from = ahead + (first - ahead) * 10;
    // In the same example the longer line runs from x -18 to x 1000, so it also covers a collider
    // that has moved behind the recorded path.
    eng::Vec2 to = first + (ahead - first).normalized() * 1000;
    found = firstHitOn(other.gameObject(), from, to);
    if (found != to) return found;
    // Last resort: the first contact point the physics reports, or the other collider's position
    // when there is none.
    return collision.pointCount > 0 ? collision.points[0] : other.transform().position().xy();
}

void ArrowController::hit(const eng::Collision2D& collision) {
    eng::Collider2D* other = collision.otherCollider.get();
    if (!other || record_.statuses.size() < 2) return;
    eng::Rigidbody2D* otherBody = collision.otherRigidbody.get();
    // A forceFixed projectile skips shields and collidable tags altogether and goes straight on to
    // sticking.
    if (!forceFixed) {
        bool shieldTouched = other->gameObject().compareTag("Shield") ||
                             (otherBody && otherBody->gameObject().compareTag("Shield"));
        if (shieldTouched) {
            // The shield's owner becomes immune to this projectile for the rest of its flight.
            if (eng::GameObject* owner = other->gameObject().parent()) {
                auto archers = owner->selfOrDescendants<StickmanArcherController>();
                if (!archers.empty()) ignoreArcher_ = archers.front();
            }
        }
        // Touching a collidable tag leaves the projectile in flight: it neither sticks nor reports
        // a hit, but any shield owner noted above is kept for later contacts.
        if (hasTag(other->gameObject(), collidableTags) ||
            (otherBody && hasTag(otherBody->gameObject(), collidableTags)))
            return;
        if (stoppedByShield(*other)) return;
    }
    eng::Vec2 point = hitPoint(collision);

    // Quality: how fast (N) and how square (O) the nose met the surface; tail first counts as square.
    const TransformStatus& newest = record_.statuses.back();
    eng::Vec2 r = UniGOFunc::collisionVelocity(collision);
    // The angle is measured against the last recorded rotation, not the current one, which the
    // contact itself may already have changed. Folding turns 170 degrees into 10, so the result
    // lies between 0 and 90.
    float angle = std::abs(eng::angles::wrapSigned(r.angle() - newest.rotation));
    float folded = angle > 90 ? 180 - angle : angle;
    // Speeds above maxVelocity count as maxVelocity, so n does not exceed 1.
    float n = std::pow(std::min(r.length(), maxVelocity) / maxVelocity, 0.95f);
    // The fourth power punishes slanted hits: 30 degrees off gives (60 / 90)^4, about 0.20, and 45
    // degrees off only about 0.06.
    float o = std::pow((90 - folded) / 90, 4.0f);

    // The trigger fires once per projectile, even when this contact does not stick.
    if (!firstCollide_) {
        firstCollide_ = true;
        if (anim_) anim_->setTrigger("firstCollide");
    }
    // At full speed and sharpness 1 the threshold is 0.1, so 30 degrees off sticks and 45 degrees
    // does not. Infinite sharpness is tested separately because n * o can be 0, which would fail
    // the comparison. A projectile that is not in flight cannot stick.
    bool sticks = status_ == ArrowStatus::simulating &&
                  (forceFixed || std::isinf(sharpness) || n * o > 0.1f / sharpness);
    if (!sticks) return;

    // Leaving the simulating state ends the steering in update and keeps a further contact from
    // sticking it a second time.
    status_ = ArrowStatus::fixedjoint;
    if (refixPosition) {
        auto* rect = gameObject().rectTransform();
        float width = rect ? rect->rect().width : 0;
        // Better hits sink deeper: piercing 0.5, n * o of 0.8, width 100 and scale 1 give 40 units
        // along the nose. A mirrored scale makes the depth negative, since the nose then points
        // along local -x. Without a rect the depth is 0.
        float depth = piercing * (alwaysMaxPiercing ? 1 : n * o) * width * transform().lossyScale().x;
        transform().setAngle(newest.rotation);
        transform().setPosition(eng::Vec3(point + eng::Vec2::fromAngle(newest.rotation) * depth, 0));
    }
    // The body's object is preferred over the collider's, so the projectile follows the part that
    // physics actually moves.
    eng::GameObject& holder = otherBody ? otherBody->gameObject() : other->gameObject();
    gameObject().setParent(&holder, true);
    Fixed(*other);
    if (destroyDelay >= 0) invokeDestroy(destroyDelay);
    // Raised last, so listeners find the projectile already placed, attached and fixed.
    onHit.raise(damage, eng::Ref<ArrowController>(this), collision);
}

bool ArrowController::stoppedByShield(const eng::Collider2D& other) {
    auto* hitArcher = other.gameObject().selfOrAncestors<StickmanArcherController>();
    // Something that belongs to no archer is never shielded.
    if (!hitArcher) return false;
    // An archer whose shield was touched earlier stays protected even if the bubble has ended
    // since.
    if (ignoreArcher_ && ignoreArcher_.get() == hitArcher) return true;
    // The search starts at the archer's parent because the bubble hangs beside the archer object,
    // not below it.
    eng::GameObject* holder = hitArcher->gameObject().parent();
    return holder && !holder->descendants<ShieldController>(true).empty();
}

void ArrowController::Fixed(const eng::Collider2D& collider) {
    status_ = ArrowStatus::fixedjoint;
    if (anim_) anim_->setTrigger("fixed");
    bool inFighter = collider.gameObject().selfOrAncestors<StickmanArcherCharacter>() != nullptr;
    // The damage sound is used only inside a fighter and only when one is set; every other case
    // falls back to the ordinary sound.
    play(inFighter && arrowFixedDamageSound ? arrowFixedDamageSound : arrowFixedSound);
    gameObject().setLayer(kStuckLayer);
    // Held by its parent alone, it moves with the part it sticks in, also once that part falls.
    for (eng::Joint2D* j : gameObject().getAll<eng::Joint2D>()) eng::destroy(j);
    for (eng::Rigidbody2D* rb : gameObject().getAll<eng::Rigidbody2D>()) rb->setSimulated(false);
}

void ArrowController::onJointBreak(eng::Joint2D& joint) {
    auto* broken = dynamic_cast<eng::FixedJoint2D*>(&joint);
    // Other joint types may break without any effect on the projectile.
    if (!broken) return;
    eng::log::info("break");
    // Back under the arena canvas; without one it stays where it is.
    eng::Transform& canvas = UniGOFunc::getParent<eng::Canvas>(transform());
    if (&canvas != &transform()) gameObject().setParent(&canvas.gameObject(), true);
    // A replacement takes over the broken joint's body and settings but stays disabled, as the
    // joints are during flight.
    auto& fresh = gameObject().add<eng::FixedJoint2D>();
    fresh.setEnabled(false);
    fresh.setConnectedBody(broken->connectedBody());
    fresh.setFrequency(broken->frequency());
    fresh.setDampingRatio(broken->dampingRatio());
    fresh.setBreakForce(outInfinity(broken->breakForce()));
    fresh.setBreakTorque(outInfinity(broken->breakTorque()));
    status_ = ArrowStatus::simulating;
}

void ArrowController::play(const std::shared_ptr<const eng::AudioClip>& clip) const {
    if (clip && audioSource_) audioSource_->playOneShot(clip);
}

// ---------------------------------------------------------------- particles

namespace {
// Looks the system up by child name; a missing child or one without particles gives null, which
// the callers treat as nothing to do.
eng::ParticleSystem* particleOn(const eng::GameObject& root, const std::string& name) {
    eng::GameObject* child = root.child(name);
    return child ? child->get<eng::ParticleSystem>() : nullptr;
}
}  // namespace

void ArrowController::startParticle(std::string name) {
    if (eng::ParticleSystem* p = particleOn(gameObject(), name)) p->play();
}

void ArrowController::stopParticle(std::string name) {
    if (eng::ParticleSystem* p = particleOn(gameObject(), name)) p->stop();
}

void ArrowController::stopParticleDelay(std::string name) { stopParticleAfter(name, 0.4f); }
void ArrowController::stopParticleDelay0p2(std::string name) { stopParticleAfter(name, 0.2f); }
void ArrowController::stopParticleDelay0p1(std::string name) { stopParticleAfter(name, 0.2f); }

void ArrowController::stopParticleAfter(const std::string& name, float seconds) {
    eng::ParticleSystem* p = particleOn(gameObject(), name);
    if (!p) return;
    // The tween's step does nothing: it serves purely as a timer whose finish stops the particles.
    // The reference is tested then, as the particle system may be gone by that time.
    TweenAction& tween = TweenAction::addTweenAction(p->gameObject(), [](float) {}, {0, 1}, seconds);
    tween.onFinish = [particle = eng::Ref<eng::ParticleSystem>(p)] {
        if (particle) particle->stop();
    };
}

// ---------------------------------------------------------------- aim solve

float ArrowController::angleToSpeedToDestination(float angle, eng::Vec3 dest) const {
    if (std::isnan(dest.x) || std::isnan(dest.y)) return kNaN;
    eng::Rigidbody2D* rb = body();
    auto* rect = gameObject().rectTransform();
    // Aims from the centre of the rect when there is one, as the transform's position is the pivot
    // and may lie elsewhere.
    eng::Vec2 start = rect ? transform().transformPoint(rect->rect().center()) : transform().position().xy();
    eng::Vec2 a = eng::Physics2D::gravity() * (rb ? rb->gravityScale() : 1.0f);
    eng::Vec2 v = getForceByVector(eng::Vec2::fromAngle(angle), dest.xy() - start, a);
    if (std::isnan(v.x) || std::isnan(v.y)) return kNaN;
    // A target that needs more than maxForce gets maxForce, so the shot falls short instead of
    // being refused.
    return std::min(v.length(), maxForce);
}

float ArrowController::angleToSpeedToDestination(float angle, eng::Vec3 start, eng::Vec3 dest,
                                                 float templateGravityScale, float gravityScale) const {
    if (std::isnan(dest.x) || std::isnan(dest.y)) return kNaN;
    eng::DebugDraw::line(start.xy(), dest.xy(), kSolveLine, kSolveLineSeconds);
    eng::Vec2 a = eng::Physics2D::gravity() * templateGravityScale;
    eng::Vec2 v = getForceByVector(eng::Vec2::fromAngle(angle), dest.xy() - start.xy(), a);
    if (std::isnan(v.x) || std::isnan(v.y)) return kNaN;
    // Solved under the template's gravity scale, then divided by the root of gravityScale: 4
    // halves the speed. The cap applies before the division, so a scale below 1 can give more than
    // maxForce.
    return std::min(v.length(), maxForce) / std::sqrt(gravityScale);
}

// Finds the velocity along u that covers the displacement dest under constant acceleration. Since
// v.x = k * v.y, subtracting k times the y equation from the x equation removes the velocity and
// leaves only the time.
eng::Vec2 ArrowController::getForceByVector(eng::Vec2 u, eng::Vec2 dest, eng::Vec2 accleration) {
    float k = u.x / u.y;
    // For u (1, 1), dest (10, 0) and acceleration (0, -10), k is 1, t is the root of 2, about
    // 1.41, and vy about 7.07, a speed of 10. An unreachable target puts a negative number under
    // the root; the NaN then fails the dot test below.
    float t = std::sqrt(2 * (dest.x - k * dest.y) / (accleration.x - k * accleration.y));
    float vy = dest.y / t - accleration.y * t / 2;
    eng::Vec2 v{k * vy, vy};
    // A solution flying against the launch direction is no solution (it would need a negative speed).
    if (!(eng::Vec2::dot(v, u) > 0)) return {kNaN, kNaN};
    return v;
}

std::pair<eng::Vec2, eng::Vec2> ArrowController::getPositionAfterTime(eng::Vec2 position, eng::Vec2 velocity,
                                                                      eng::Vec2 acceleration, float time) {
    // Starting at height 0 with upward velocity 10 and acceleration -10, 0.1 seconds give height 1
    // - 0.05 = 0.95 and velocity 9.
    return {position + velocity * time + acceleration * (time * time / 2), velocity + acceleration * time};
}

float ArrowController::offsetOfAngle(float param, float origin) {
    // The same wrap as the general angle offset, taken the other way round.
    return UniversalFunc::offsetOfAngle(origin, param);
}

float ArrowController::outInfinity(float v) { return JointUtility::outInfinity(v); }

}  // namespace game
