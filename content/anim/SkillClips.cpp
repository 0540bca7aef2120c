#include "content/anim/SkillClips.hpp"

#include <string>
#include <vector>

#include "content/anim/BonePaths.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;
using eng::CurveKey;

using namespace bone;

/// The arm pivot's angle (from the shoulder) that points the arms straight at the rival.
constexpr float kLevel = -90;

/// A pose key: the angles of the arm pivot, both arms and both forearms, and the trunk's lean.
struct Pose {
    float t, hand, frontArm, frontWrist, rearArm, rearWrist, lean;
};

std::shared_ptr<AnimationClip> posed(const char* name, float length, const std::vector<Pose>& poses) {
    auto c = std::make_shared<AnimationClip>(name, length, eng::WrapMode::Once);
    auto track = [&](const std::string& path, float Pose::*field) {
        std::vector<CurveKey> keys;
        for (const Pose& p : poses) keys.push_back({p.t, p.*field});
        c->curve(path, ClipProperty::Angle, AnimationCurve::polyline(std::move(keys)));
    };
    track(kHand, &Pose::hand);
    track(kFrontArm, &Pose::frontArm);
    track(kFrontWrist, &Pose::frontWrist);
    track(kRearArm, &Pose::rearArm);
    track(kRearWrist, &Pose::rearWrist);
    track(kBackBone, &Pose::lean);
    return c;
}

}  // namespace

std::shared_ptr<const AnimationClip> santaSkillClip(float length, float apply) {
    // The sack goes back over the shoulder, then the arm whips forward and lets go at `apply`.
    return posed("SantaSkill", length,
                 {{0, -100, -40, 10, 60, 20, 0},
                  {apply * 0.6f, -60, -50, 10, 150, 30, 8},
                  {apply, kLevel, -40, 10, 10, 0, -10},
                  {apply + 0.15f, -110, -40, 10, -30, 0, -6},
                  {length, -100, -40, 10, 20, 40, 0}});
}

std::shared_ptr<const AnimationClip> cowboySkillClip(float length, float apply) {
    // Up from the hip to the aim, a beat held, the kick at `apply`, the gun lowered again.
    return posed("CowboySkill", length,
                 {{0, -100, -55, 20, -40, 20, 0},
                  {apply * 0.55f, kLevel, -55, 20, 0, 0, 0},
                  {apply, kLevel, -55, 20, 0, 0, 0},
                  {apply + 0.08f, kLevel + 12, -55, 20, 0, -18, 3},
                  {apply + 0.3f, kLevel, -55, 20, 0, 0, 0},
                  {length, -100, -55, 20, -40, 20, 0}});
}

std::shared_ptr<const AnimationClip> spidermanSkillClip(float length, float apply) {
    // The arm shoots out straight, the wrist cocked back, and flicks at `apply`.
    return posed("SpidermanSkill", length,
                 {{0, -100, -40, 30, 40, 30, 0},
                  {apply * 0.7f, kLevel, -40, 30, 0, 30, -4},
                  {apply, kLevel, -40, 30, 0, -10, -6},
                  {apply + 0.2f, kLevel, -40, 30, 0, 0, -4},
                  {length, -100, -40, 30, 40, 30, 0}});
}

std::shared_ptr<const AnimationClip> ironmanSkillClip(float length, float apply) {
    // Both arms swept back, the chest thrust at the rival while the beam burns.
    return posed("IronmanSkill", length,
                 {{0, -100, 0, 0, 40, 30, 0},
                  {apply * 0.7f, -140, -50, 20, -50, 20, 10},
                  {apply, -150, -50, 20, -50, 20, 12},
                  {apply + 0.3f, -150, -50, 20, -50, 20, 12},
                  {length, -100, 0, 0, 40, 30, 0}});
}

}  // namespace content
