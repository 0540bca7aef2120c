#pragma once
// A 2D skeleton as content builds it: bones, slots with named sprites, and named animations.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Math.hpp"

namespace eng {

class GameObject;

/// A bone's setup pose, local to its parent bone.
struct BoneData {
    std::string name;      ///< unique in the skeleton
    std::string parent;    ///< parent bone, empty for a root bone
    Vec2 position;         ///< setup position
    float angle = 0;       ///< setup angle, degrees
    Vec2 scale{1, 1};      ///< setup scale
};

/// A slot: where a sprite hangs on a bone.
struct SlotData {
    std::string name;    ///< unique in the skeleton
    std::string bone;    ///< the bone it hangs on
    std::string sprite;  ///< the sprite it shows in the setup pose (empty: none)
};

/// Bones become objects below the skeleton's object (nested as the bones are), slots children of
/// their bones; animations are clips on those paths, so they play like any clip. Timelines are
/// given relative to the setup pose, as rotate, translate and scale timelines of a skeleton are.
class SkeletonData {
public:
    /// Adds a bone (its parent first).
    SkeletonData& bone(BoneData bone);
    /// Adds a slot on an existing bone.
    SkeletonData& slot(SlotData slot);
    /// Adds (or replaces) an animation of that duration and returns it for more timelines.
    AnimationClip& animation(std::string name, float duration);
    /// Rotation timeline: degrees added to the bone's setup angle.
    SkeletonData& rotate(std::string_view animation, std::string_view bone, const AnimationCurve& degrees);
    /// Translation timeline: offsets from the bone's setup position.
    SkeletonData& translate(std::string_view animation, std::string_view bone, const AnimationCurve& x,
                            const AnimationCurve& y);
    /// Scale timeline: factors of the bone's setup scale.
    SkeletonData& scale(std::string_view animation, std::string_view bone, const AnimationCurve& x,
                        const AnimationCurve& y);
    /// Sprite swaps of a slot.
    SkeletonData& attachments(std::string_view animation, std::string_view slot, std::vector<SpriteKey> keys);

    /// Builds the bone and slot objects below `root` in the setup pose (template builders call it).
    void build(GameObject& root) const;
    /// The animation of that name, or null.
    std::shared_ptr<const AnimationClip> findAnimation(std::string_view name) const;
    /// The path of a bone's object from the skeleton's object ("" when unknown).
    std::string bonePath(std::string_view bone) const;
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }

private:
    const BoneData* findBone(std::string_view name) const;
    AnimationClip* editable(std::string_view animation);

    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> animations_;
};

}  // namespace eng
