#pragma once
// A fourteen-bone stick figure of capsules joined by limited hinges, as fighters fall when they die.
// Shared by the ragdoll tests and the physics benchmark.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace physics_test {

/// One bone: where its joint sits in its parent bone, its capsule, which way it points, and the
/// hinge limits for a right-facing figure.
struct BoneSpec {
    const char* name;
    int parent;       ///< index of the parent bone, -1 for the pelvis
    eng::Vec2 joint;  ///< the bone's origin in its parent's space
    eng::Vec2 size;   ///< capsule width and length
    float pointing;   ///< +1 the capsule runs up from the joint, -1 down
    float min, max;   ///< hinge limits, degrees
};

inline constexpr std::array<BoneSpec, 14> kBones = {{
    {"Pelvis", -1, {0, 0}, {24, 30}, 1, 0, 0},
    {"Spine", 0, {0, 25}, {22, 30}, 1, -20, 20},
    {"Chest", 1, {0, 28}, {26, 32}, 1, -15, 15},
    {"Head", 2, {0, 30}, {28, 28}, 1, -40, 40},
    {"UpperArmL", 2, {-4, 26}, {10, 32}, -1, -160, 60},
    {"ForeArmL", 4, {0, -30}, {9, 30}, -1, 0, 140},
    {"HandL", 5, {0, -28}, {8, 12}, -1, -30, 30},
    {"UpperArmR", 2, {4, 26}, {10, 32}, -1, -60, 160},
    {"ForeArmR", 7, {0, -30}, {9, 30}, -1, -140, 0},
    {"HandR", 8, {0, -28}, {8, 12}, -1, -30, 30},
    {"ThighL", 0, {-5, 4}, {12, 42}, -1, -90, 30},
    {"ShinL", 10, {0, -40}, {11, 42}, -1, -130, 0},
    {"ThighR", 0, {5, 4}, {12, 42}, -1, -90, 30},
    {"ShinR", 12, {0, -40}, {11, 42}, -1, -130, 0},
}};

/// The layer ragdoll bones sit on (bones of one figure do not collide with each other).
inline constexpr int kRagdollLayer = 12;

/// Builds the figure under a new root at `at`; a left-facing one (mirrored: negative x scale) gets
/// its limits flipped to (-max, -min) as the mirrored angles require. Returns the bones in order.
inline std::vector<eng::GameObject*> buildRagdoll(eng::GameObject& root, bool leftFacing) {
    root.transform().setLocalScale({leftFacing ? -1.0f : 1.0f, 1});
    std::vector<eng::GameObject*> bones;
    for (const BoneSpec& spec : kBones) {
        eng::GameObject* parent = spec.parent < 0 ? &root : bones[static_cast<std::size_t>(spec.parent)];
        eng::GameObject& bone = parent->addChild(spec.name);
        bone.setLayer(kRagdollLayer);
        bone.transform().setLocalPosition({spec.joint, 0});
        bone.add<eng::Rigidbody2D>().setUseAutoMass(true);
        auto& capsule = bone.add<eng::CapsuleCollider2D>();
        capsule.setSize(spec.size);
        capsule.setOffset({0, spec.pointing * spec.size.y / 2});
        if (spec.parent >= 0) {
            auto& hinge = bone.add<eng::HingeJoint2D>();
            hinge.setConnectedBody(parent->get<eng::Rigidbody2D>());
            hinge.setLimits(leftFacing ? eng::JointAngleLimits{-spec.max, -spec.min}
                                       : eng::JointAngleLimits{spec.min, spec.max});
            hinge.setUseLimits(true);
        }
        bones.push_back(&bone);
    }
    return bones;
}

}  // namespace physics_test
