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
    /// Adds a clip sampled at `clipTime` (already wrapped) on a layer with a weight.
    void add(const AnimationClip& clip, float clipTime, int layer, float weight);
    /// Writes every property some clip drives; missing paths are skipped. `targets`, when given,
    /// keeps the path lookups between calls for the same root.
    void apply(GameObject& root, PathTargets* targets = nullptr) const;
    bool empty() const { return parts_.empty(); }

private:
    struct Part {
        const AnimationClip* clip;
        float time;
        int layer;
        float weight;
    };
    std::vector<Part> parts_;
};

}  // namespace eng
