/*
 * Builds a fighter's clips from bone angles and one moving point, the nock. The rear arm is solved
 * rather than keyed by hand: rearArmAt() turns a draw fraction into two joint angles, and the
 * idle, draw and release clips all take their slack and full-draw poses from it. addFighterClips()
 * assembles three sets of eight clips once, differing only in the release, and passes the chosen
 * set to the player.
 */
#include "content/anim/FighterClips.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <string>
#include <vector>

#include "content/anim/BonePaths.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Math.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;
using eng::CurveKey;

using namespace bone;

const std::string kNock = kFrontWrist + kImage + "WeaponRegister0/Nock";

// Arm segments as the body builds them.
constexpr float kUpperArm = 33, kForearm = 43.5f;
constexpr float kThighRest = 170, kRearThighRest = 190;
constexpr float kIdleAim = -100;

/// Angles of the rear upper arm and forearm (relative to the upper arm) that put the rear hand
/// on the nock at draw `t`, elbow raised.
struct RearArm {
    float upper, fore;
};
// Solves the triangle of shoulder, elbow and nock by the law of cosines. The distance from
// shoulder to nock is 57 - 42t: at t = 0 it is 57, so c is about 0.65 and the upper arm stands
// near 49 degrees; at t = 1 it is 15, giving about -0.58 and 126 degrees.
RearArm rearArmAt(float t) {
    float reach = kUpperArm + BowGeometry::gripX + BowGeometry::slackX - BowGeometry::drawLength * t;
    float c = (kUpperArm * kUpperArm + reach * reach - kForearm * kForearm) / (2 * kUpperArm * reach);
    // The throw asks for t = -0.55, a reach of 80.1 against an arm only 76.5 long. That makes c
    // about 1.06, for which acos has no answer; clamped to 1 it yields a straight arm.
    float upper = std::acos(std::clamp(c, -1.0f, 1.0f)) * eng::kRadToDeg;
    eng::Vec2 elbow = eng::Vec2::fromAngle(upper) * kUpperArm;
    float fore = (eng::Vec2{reach, 0} - elbow).angle();
    return {upper, fore - upper};
}

/// A curve of the rear arm over the draw 0..1 at `length` seconds.
AnimationCurve rearCurve(bool upper, float t0, float t1, float length, int samples = 8) {
    // The nock moves evenly with the draw but the joint angles do not, so two end keys alone would
    // let the hand stray from it. `samples` must be above zero and gives samples + 1 keys, both
    // ends included.
    std::vector<CurveKey> keys;
    for (int i = 0; i <= samples; ++i) {
        float u = float(i) / samples;
        RearArm a = rearArmAt(t0 + (t1 - t0) * u);
        keys.push_back({u * length, upper ? a.upper : a.fore});
    }
    return AnimationCurve::polyline(std::move(keys));
}

/// A smooth there-and-back curve: 0 at both ends, `peak` at the middle.
AnimationCurve swell(float base, float peak, float length) {
    // `peak` is an offset from `base`: swell(0, -2, 1.2f) reaches -2 at 0.6 s. The equal ends let
    // a looping clip wrap without a jump.
    return AnimationCurve({{0, base}, {length / 2, base + peak}, {length, base}});
}

/// The standing pose every state returns to, at rest values.
void stance(AnimationClip& c) {
    // Writing the rest angles as constants brings the thighs and shins back from wherever the walk
    // left them. The aim pivot and rear arm are not set here; idleClip adds those.
    auto hold = [&](const std::string& path, ClipProperty p, float v) { c.curve(path, p, AnimationCurve::constant(v)); };
    hold(kFrontArm, ClipProperty::Angle, 0);
    hold(kFrontWrist, ClipProperty::Angle, 0);
    hold(kFrontThigh, ClipProperty::Angle, kThighRest);
    hold(kRearThigh, ClipProperty::Angle, kRearThighRest);
    hold(kFrontShin, ClipProperty::Angle, 0);
    hold(kRearShin, ClipProperty::Angle, 0);
}

std::shared_ptr<AnimationClip> idleClip() {
    constexpr float kLength = 1.2f;
    auto c = std::make_shared<AnimationClip>("Idle", kLength, eng::WrapMode::Loop);
    stance(*c);
    RearArm slack = rearArmAt(0);
    c->curve(kHand, ClipProperty::Angle, AnimationCurve::constant(kIdleAim));
    c->curve(kRearArm, ClipProperty::Angle, AnimationCurve::constant(slack.upper));
    c->curve(kRearWrist, ClipProperty::Angle, AnimationCurve::constant(slack.fore));
    c->curve(kNock, ClipProperty::PositionX, AnimationCurve::constant(BowGeometry::slackX));
    c->curve(kBackBone, ClipProperty::Angle, swell(0, 2, kLength));
    c->curve(kNeck, ClipProperty::Angle, swell(0, -2, kLength));
    c->curve(kHead, ClipProperty::Angle, swell(0, 3, kLength));
    return c;
}

std::shared_ptr<AnimationClip> bowingClip() {
    auto c = std::make_shared<AnimationClip>("Bowing", 1, eng::WrapMode::Clamp);
    c->curve(kHand, ClipProperty::Angle, AnimationCurve::linear(0, BowGeometry::lowestAim, 1, BowGeometry::highestAim));
    return c;
}

// Clip time equals the draw fraction, so the nock (-16 to -58) and the arm angles are worked out
// from the same t and the hand stays on the string.
std::shared_ptr<AnimationClip> pullingClip() {
    auto c = std::make_shared<AnimationClip>("Pulling", 1, eng::WrapMode::Clamp);
    c->curve(kFrontArm, ClipProperty::Angle, AnimationCurve::constant(0));
    c->curve(kFrontWrist, ClipProperty::Angle, AnimationCurve::constant(0));
    c->curve(kRearArm, ClipProperty::Angle, rearCurve(true, 0, 1, 1));
    c->curve(kRearWrist, ClipProperty::Angle, rearCurve(false, 0, 1, 1));
    c->curve(kNock, ClipProperty::PositionX,
             AnimationCurve::linear(0, BowGeometry::slackX, 1, BowGeometry::slackX - BowGeometry::drawLength));
    return c;
}

std::shared_ptr<AnimationClip> shotClip() {
    constexpr float kLength = 0.4f;
    auto c = std::make_shared<AnimationClip>("Shot", kLength, eng::WrapMode::Once);
    // The string snaps forward at once; the open rear hand drifts back to the string.
    c->curve(kNock, ClipProperty::PositionX,
             AnimationCurve::linear(0, BowGeometry::slackX - BowGeometry::drawLength, 0.04f, BowGeometry::slackX));
    RearArm full = rearArmAt(1), slack = rearArmAt(0);
    // The joints start 10 and 20 degrees off the full-draw pose and end on exactly the slack
    // angles idleClip holds, so the return to Idle needs no jump.
    c->curve(kRearArm, ClipProperty::Angle, AnimationCurve::easeInOut(0, full.upper + 10, kLength, slack.upper));
    c->curve(kRearWrist, ClipProperty::Angle, AnimationCurve::easeInOut(0, full.fore - 20, kLength, slack.fore));
    return c;
}

std::shared_ptr<AnimationClip> throwClip(bool withEffect) {
    constexpr float kLength = 0.4f, kSwing = 0.15f;
    auto c = std::make_shared<AnimationClip>("Shot", kLength, eng::WrapMode::Once);
    // The hand carries the projectile forward past the grip, the arm straightening as it goes, then
    // settles back; the trunk leans into the throw.
    constexpr float kFollowThrough = -0.55f;
    const float drawn = BowGeometry::slackX - BowGeometry::drawLength;
    // A negative draw lies beyond the slack point: the nock swings from -58 to -16 + 23.1 = 7.1,
    // then settles at -16.
    const float thrown = BowGeometry::slackX - BowGeometry::drawLength * kFollowThrough;
    c->curve(kNock, ClipProperty::PositionX,
             AnimationCurve::polyline({{0, drawn}, {kSwing, thrown}, {kLength, BowGeometry::slackX}}));
    // Seven keys take the draw from 1 to -0.55 in even steps, matching the straight line of the
    // nock's curve during the swing. An eighth key brings the arm to the slack pose at the clip's
    // end.
    auto arm = [&](bool upper) {
        std::vector<CurveKey> keys;
        constexpr int kSteps = 6;
        for (int i = 0; i <= kSteps; ++i) {
            float u = float(i) / kSteps;
            RearArm a = rearArmAt(1 + (kFollowThrough - 1) * u);
            keys.push_back({kSwing * u, upper ? a.upper : a.fore});
        }
        RearArm slack = rearArmAt(0);
        keys.push_back({kLength, upper ? slack.upper : slack.fore});
        return AnimationCurve::polyline(std::move(keys));
    };
    c->curve(kRearArm, ClipProperty::Angle, arm(true));
    c->curve(kRearWrist, ClipProperty::Angle, arm(false));
    c->curve(kBackBone, ClipProperty::Angle, AnimationCurve::polyline({{0, 0}, {kSwing, -7}, {kLength, 0}}));
    if (withEffect) c->event(0, "StartShoot").event(kThrowEffectTime, "EndShoot");
    return c;
}

std::shared_ptr<AnimationClip> beHitClip() {
    constexpr float kLength = 0.3f;
    auto c = std::make_shared<AnimationClip>("beHit", kLength, eng::WrapMode::Once);
    c->curve(kBackBone, ClipProperty::Angle, swell(0, 8, kLength));
    c->curve(kNeck, ClipProperty::Angle, swell(0, 6, kLength));
    c->curve(kHead, ClipProperty::Angle, swell(0, 10, kLength));
    return c;
}

std::shared_ptr<AnimationClip> walkClip(const char* name, float direction) {
    constexpr float kLength = 0.6f;
    auto c = std::make_shared<AnimationClip>(name, kLength, eng::WrapMode::Loop);
    // Keys fall on quarters of the cycle. With direction 1 the front thigh runs 170, 192, 170,
    // 148, 170 and the rear, half a cycle apart, 190, 168, 190, 212, 190; direction -1 mirrors
    // both.
    auto stride = [&](float rest, float phase) {
        std::vector<CurveKey> keys;
        for (int i = 0; i <= 4; ++i) {
            float t = kLength * float(i) / 4;
            keys.push_back({t, rest + direction * 22 * std::sin((float(i) / 4 + phase) * 2 * std::numbers::pi_v<float>)});
        }
        return AnimationCurve::polyline(std::move(keys));
    };
    c->curve(kFrontThigh, ClipProperty::Angle, stride(kThighRest, 0));
    c->curve(kRearThigh, ClipProperty::Angle, stride(kRearThighRest, 0.5f));
    c->curve(kFrontShin, ClipProperty::Angle, swell(0, 25, kLength));
    c->curve(kRearShin, ClipProperty::Angle, swell(0, 25, kLength));
    return c;
}

std::shared_ptr<AnimationClip> walkStopClip() {
    constexpr float kLength = 0.2f;
    auto c = std::make_shared<AnimationClip>("WalkStop", kLength, eng::WrapMode::Once);
    stance(*c);
    return c;
}

}  // namespace

// Points into kNock's own buffer, so kNock must be defined earlier in this file and stay
// unchanged. Both are set up during static initialisation; read the pointer only after that.
const char* const kNockPath = kNock.c_str();

void addFighterClips(eng::Animation& animation, FighterClipSet set) {
    auto make = [](std::shared_ptr<AnimationClip> release) {
        return std::vector<std::shared_ptr<AnimationClip>>{
            idleClip(),
            bowingClip(),
            pullingClip(),
            std::move(release),
            beHitClip(),
            walkClip("WalkToWard", 1),
            walkClip("WalkBackWard", -1),
            walkStopClip(),
        };
    };
    // Built on the first call and kept until the program ends; every later call passes on the same
    // clip objects, so an edit to one reaches all its users. The order must match FighterClipSet,
    // whose value is the index.
    static const std::vector<std::shared_ptr<AnimationClip>> sets[] = {
        make(shotClip()), make(throwClip(false)), make(throwClip(true))};
    const auto& clips = sets[static_cast<int>(set)];
    for (const auto& clip : clips) animation.addClip(clip);
    // Idle becomes the default because it stands first in make()'s list.
    animation.setDefaultClip(clips.front());
}

}  // namespace content
