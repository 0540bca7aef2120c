/*
 * Stores a skeleton's setup pose and turns its timelines into ordinary clips that address objects
 * by path. The timeline methods combine the relative keys with the bone's setup values as they are
 * added, so playback needs no knowledge of the skeleton. Bones must therefore be added before the
 * timelines that use them, and slots before their attachments. build creates objects under the
 * same paths that bonePath gives the clips, which is how curves find their targets.
 */
#include "engine/anim/SkeletonData.hpp"

#include <fmt/format.h>

#include "engine/anim/ClipProperty.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace eng {
namespace {
// A copy of the curve with every key moved by `offset` and stretched by `factor`.
AnimationCurve shifted(const AnimationCurve& c, float factor, float offset) {
    std::vector<CurveKey> keys = c.keys();
    for (CurveKey& k : keys) {
        // Tangents take only the factor, because a constant offset does not change a slope.
        k.value = k.value * factor + offset;
        k.inTangent *= factor;
        k.outTangent *= factor;
    }
    AnimationCurve out(std::move(keys));
    out.wrap = c.wrap;
    return out;
}
}  // namespace

SkeletonData& SkeletonData::bone(BoneData bone) {
    bones_.push_back(std::move(bone));
    return *this;
}

SkeletonData& SkeletonData::slot(SlotData slot) {
    slots_.push_back(std::move(slot));
    return *this;
}

AnimationClip& SkeletonData::animation(std::string name, float duration) {
    // The name is copied here and moved only when it becomes the map key below. Replacing an
    // animation leaves the old clip alive for whoever still shares it.
    auto clip = std::make_shared<AnimationClip>(name, duration, WrapMode::Clamp);
    AnimationClip& ref = *clip;
    animations_[std::move(name)] = std::move(clip);
    return ref;
}

AnimationClip* SkeletonData::editable(std::string_view animation) {
    auto it = animations_.find(animation);
    if (it == animations_.end()) {
        log::error(fmt::format("Skeleton has no animation \"{}\" to add a timeline to", animation));
        return nullptr;
    }
    return it->second.get();
}

// The pointer refers into bones_, so adding a bone may invalidate it.
const BoneData* SkeletonData::findBone(std::string_view name) const {
    for (const BoneData& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

std::string SkeletonData::bonePath(std::string_view bone) const {
    const BoneData* b = findBone(bone);
    if (!b) return {};
    std::string path = b->name;
    // Walks up the parents, prepending each name: a hand under arm under body gives
    // "body/arm/hand". The walk stops at the first parent that is not a known bone.
    for (const BoneData* p = findBone(b->parent); p; p = findBone(p->parent)) path = p->name + "/" + path;
    return path;
}

SkeletonData& SkeletonData::rotate(std::string_view animation, std::string_view bone, const AnimationCurve& degrees) {
    AnimationClip* clip = editable(animation);
    const BoneData* b = findBone(bone);
    // With a setup angle of 30, a key of 10 degrees is stored as 40. An unknown bone adds nothing
    // and logs nothing, while an unknown animation is logged by editable.
    if (clip && b) clip->curve(bonePath(bone), ClipProperty::Angle, shifted(degrees, 1, b->angle));
    return *this;
}

SkeletonData& SkeletonData::translate(std::string_view animation, std::string_view bone, const AnimationCurve& x,
                                      const AnimationCurve& y) {
    AnimationClip* clip = editable(animation);
    const BoneData* b = findBone(bone);
    if (!clip || !b) return *this;
    clip->curve(bonePath(bone), ClipProperty::PositionX, shifted(x, 1, b->position.x));
    clip->curve(bonePath(bone), ClipProperty::PositionY, shifted(y, 1, b->position.y));
    return *this;
}

SkeletonData& SkeletonData::scale(std::string_view animation, std::string_view bone, const AnimationCurve& x,
                                  const AnimationCurve& y) {
    AnimationClip* clip = editable(animation);
    const BoneData* b = findBone(bone);
    if (!clip || !b) return *this;
    // Scale multiplies instead of adding, so the offset is 0: a setup scale of 2 and a key of 1.5
    // store 3.
    clip->curve(bonePath(bone), ClipProperty::ScaleX, shifted(x, b->scale.x, 0));
    clip->curve(bonePath(bone), ClipProperty::ScaleY, shifted(y, b->scale.y, 0));
    return *this;
}

SkeletonData& SkeletonData::attachments(std::string_view animation, std::string_view slot, std::vector<SpriteKey> keys) {
    AnimationClip* clip = editable(animation);
    // The keys are moved into the matching slot's track, which relies on slot names being unique.
    for (const SlotData& s : slots_)
        if (clip && s.name == slot) clip->sprites(bonePath(s.bone) + "/" + s.name, std::move(keys));
    return *this;
}

void SkeletonData::build(GameObject& root) const {
    for (const BoneData& b : bones_) {
        // The parent is looked up among objects already created, so a bone listed before its
        // parent is logged and skipped.
        GameObject* parent = b.parent.empty() ? &root : root.find(bonePath(b.parent));
        if (!parent) {
            log::error(fmt::format("Skeleton bone \"{}\" names an unknown parent \"{}\"", b.name, b.parent));
            continue;
        }
        GameObject& o = parent->addChild(b.name);
        o.transform().setLocalPose(Vec3(b.position), b.angle, b.scale);
    }
    // Slots come after all bones, so among a bone's children the child bones precede its slots.
    for (const SlotData& s : slots_)
        if (GameObject* bone = root.find(bonePath(s.bone))) {
            GameObject& o = bone->addChild(s.name);
            if (!s.sprite.empty()) writeClipSprite(o, s.sprite);
        }
}

std::shared_ptr<const AnimationClip> SkeletonData::findAnimation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

}  // namespace eng
