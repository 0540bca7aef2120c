/*
 * Compares the current measures with the set applied last, resizes just the bone groups that
 * differ, then stores the whole set for the next comparison. Thickness and length go through small
 * helpers that skip a bone that isn't set.
 */
#include "game/combat/body/StickmanResizer.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"

namespace game {

namespace {

void setLength(const eng::Ref<eng::RectTransform>& bone, float length) {
    // Axis 0 is the rect's width, which is the bone's length; axis 1 below is its height.
    if (bone) bone->setSizeWithCurrentAnchors(0, length);
}

void setThickness(const eng::Ref<eng::RectTransform>& bone, float thickness) {
    if (bone) bone->setSizeWithCurrentAnchors(1, thickness);
}

/// Thickness x and length y.
void setSize(const eng::Ref<eng::RectTransform>& bone, eng::Vec2 measure) {
    setThickness(bone, measure.x);
    setLength(bone, measure.y);
}

}  // namespace

void StickmanResizer::awake() {
    eng::destroy(this);
}

void StickmanResizer::UpdateSize() {
    // Ratio and size are tested together because each of the three lengths depends on both.
    if (bodyRatio != last_.bodyRatio || !isEqual(bodySize, last_.bodySize)) {
        setThickness(Pelvis, bodySize.x);
        float total = bodyRatio.x + bodyRatio.y + bodyRatio.z;
        if (total > 0) {
            // Dividing by the sum lets the shares have any scale: ratio (1, 2, 2) with length 35
            // gives 7, 14 and 14.
            setLength(Pelvis, bodySize.y * bodyRatio.x / total);
            setLength(BackBone, bodySize.y * bodyRatio.y / total);
            setLength(Shoulder, bodySize.y * bodyRatio.z / total);
        } else {
            eng::log::warn("StickmanResizer: the trunk's shares add up to nothing; its lengths are kept");
        }
    }
    if (!isEqual(armSize, last_.armSize) || handSize != last_.handSize) {
        setSize(LeftArm, armSize);
        setSize(RightArm, armSize);
        setLength(LeftHand, handSize);
        setLength(RightHand, handSize);
    }
    if (!isEqual(femoralSize, last_.femoralSize) || legSize != last_.legSize) {
        setSize(LeftFemoral, femoralSize);
        setSize(RightFemoral, femoralSize);
        setLength(LeftLeg, legSize);
        setLength(RightLeg, legSize);
    }
    if (!isEqual(footSize, last_.footSize)) {
        setSize(LeftFoot, footSize);
        setSize(RightFoot, footSize);
    }
    if (!isEqual(neckSize, last_.neckSize)) setSize(Neck, neckSize);
    if (!isEqual(headSize, last_.headSize)) setSize(Head, headSize);
    // Filled by position, so the order must match the fields of Measures. It is stored even when
    // the trunk's lengths were kept, so the warning returns only after a trunk measure changes.
    last_ = {bodyRatio, bodySize, armSize, handSize, femoralSize, legSize, footSize, neckSize, headSize};
}

}  // namespace game
