#include "engine/anim/PathTargets.hpp"

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {

const std::vector<GameObject*>& PathTargets::of(GameObject& root, const AnimationClip& clip) {
    // Any move, reorder, rename or removal below the root grows its tree version.
    if (root_ != &root || tree_ != root.treeVersion()) {
        clips_.clear();
        root_ = &root;
        tree_ = root.treeVersion();
    }
    for (const Clip& c : clips_)
        if (c.identity == clip.identity()) return c.found;
    Clip& c = clips_.emplace_back(Clip{clip.identity(), {}});
    // A clip's curves come grouped by path: each path is looked up once.
    const std::string* last = nullptr;
    GameObject* lastFound = nullptr;
    auto find = [&](const std::string& path) {
        if (!last || *last != path) {
            last = &path;
            lastFound = root.find(path);
        }
        return lastFound;
    };
    for (const ClipCurve& curve : clip.curves()) c.found.push_back(find(curve.path));
    for (const ClipSpriteTrack& track : clip.spriteTracks()) c.found.push_back(find(track.path));
    return c.found;
}

}  // namespace eng
