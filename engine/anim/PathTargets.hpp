#pragma once
// The objects an animated object's clips drive, found by path once per clip and kept while the tree
// keeps its shape and names.
#include <cstdint>
#include <vector>

namespace eng {

class AnimationClip;
class GameObject;

class PathTargets {
public:
    PathTargets() = default;
    // A copy belongs to another tree: it starts empty.
    PathTargets(const PathTargets&) {}
    PathTargets& operator=(const PathTargets&) {
        clips_.clear();
        root_ = nullptr;
        return *this;
    }

    /// What `root.find(path)` answers (null included) for each of the clip's curves, then each of
    /// its sprite tracks. The list stays valid until the next call.
    const std::vector<GameObject*>& of(GameObject& root, const AnimationClip& clip);

private:
    struct Clip {
        std::uint64_t identity;          ///< the clip's content, as AnimationClip::identity() tells it
        std::vector<GameObject*> found;  ///< per curve, then per sprite track
    };
    std::vector<Clip> clips_;
    const GameObject* root_ = nullptr;
    std::uint64_t tree_ = 0;
};

}  // namespace eng
