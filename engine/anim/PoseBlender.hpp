#pragma once
// Blends the clips playing on one object into one value per property and writes them.
#include <vector>

namespace eng {

class AnimationClip;
class GameObject;
class PathTargets;

/// Collects the clips that play this frame (clip time, layer, weight) and writes the blend.
/// Per property, layers from the highest down each take min(their weight sum, what is left of 1),
/// and the result is normalised by the total taken: a higher layer at weight 1 overrides the lower
/// ones, and a lone state plays fully whatever its weight. Switches (active flag, sprite) take the
/// first clip of the highest layer that has them.
class PoseBlender {
public:
    /// Borrows working storage kept for the process: a frame's blends allocate nothing once warm.
    PoseBlender();
    ~PoseBlender();
    PoseBlender(const PoseBlender&) = delete;
    PoseBlender& operator=(const PoseBlender&) = delete;

    /// Adds a clip sampled at `clipTime` (already wrapped) on a layer with a weight.
    void add(const AnimationClip& clip, float clipTime, int layer, float weight);
    /// Writes every property some clip drives; missing paths are skipped. `targets`, when given,
    /// keeps the path lookups between calls for the same root.
    void apply(GameObject& root, PathTargets* targets = nullptr) const;
    bool empty() const;

    struct Scratch;

private:
    /// apply() for a single clip, which needs no ordering or grouping across clips.
    void applyLone(GameObject& root, PathTargets& paths) const;

    /// This blender's storage; blenders live on the stack, so they borrow and return it in turn.
    Scratch& scratch_;
};

}  // namespace eng
