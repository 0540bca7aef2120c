#pragma once
// A template tool: sizes a body's bone rects from a few measures (trunk, arms, legs, feet, neck,
// head). A bone rect lies along its local x axis: its width is its length, its height its
// thickness. It removes itself when created in a running game; template builders run UpdateSize.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanResizer : public eng::Cloneable<StickmanResizer> {
    /// One set of the measures below.
    struct Measures {
        eng::Vec3 bodyRatio;
        eng::Vec2 bodySize;
        eng::Vec2 armSize;
        float handSize;
        eng::Vec2 femoralSize;
        float legSize;
        eng::Vec2 footSize;
        eng::Vec2 neckSize;
        eng::Vec2 headSize;
    };
    static constexpr Measures kDefaults{.bodyRatio = {1, 1, 1},
                                        .bodySize = {15, 35},
                                        .armSize = {8.5f, 22},
                                        .handSize = 29,
                                        .femoralSize = {9.6f, 23.84f},
                                        .legSize = 26.1f,
                                        .footSize = {10, 10},
                                        .neckSize = {5.79f, 17.77f},
                                        .headSize = {27, 27}};

public:
    /// Shares of the trunk's length: pelvis, backbone, shoulder.
    eng::Vec3 bodyRatio = kDefaults.bodyRatio;
    /// x: trunk thickness; y: trunk length.
    eng::Vec2 bodySize = kDefaults.bodySize;
    /// x: upper-arm thickness; y: upper-arm length.
    eng::Vec2 armSize = kDefaults.armSize;
    /// Forearm length.
    float handSize = kDefaults.handSize;
    /// x: thigh thickness; y: thigh length.
    eng::Vec2 femoralSize = kDefaults.femoralSize;
    /// Shin length.
    float legSize = kDefaults.legSize;
    /// x: foot thickness; y: foot length.
    eng::Vec2 footSize = kDefaults.footSize;
    /// x: neck thickness; y: neck length.
    eng::Vec2 neckSize = kDefaults.neckSize;
    /// x: head height; y: head width.
    eng::Vec2 headSize = kDefaults.headSize;

    /// The bone rects it sizes (any may be none).
    eng::Ref<eng::RectTransform> Pelvis, BackBone, Shoulder, Neck, Head;
    eng::Ref<eng::RectTransform> LeftArm, LeftHand, RightArm, RightHand;
    eng::Ref<eng::RectTransform> LeftFemoral, LeftLeg, LeftFoot, RightFemoral, RightLeg, RightFoot;

    /// Resizes the groups of bones whose measures changed since the last call (on the first, those
    /// that differ from the defaults), keeping each rect's anchors.
    void UpdateSize();
    /// Whether both components of two vectors are exactly equal.
    static bool isEqual(eng::Vec2 a, eng::Vec2 b) { return a.x == b.x && a.y == b.y; }

    void awake() override;

private:
    /// The measures as the last UpdateSize applied them.
    Measures last_ = kDefaults;
};

}  // namespace game
