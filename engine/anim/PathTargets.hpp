#pragma once
// The objects an animated object's clips drive, found by path once and kept while the tree keeps
// its shape and names.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace eng {

class GameObject;

class PathTargets {
public:
    PathTargets() = default;
    // A copy belongs to another tree: it starts empty.
    PathTargets(const PathTargets&) {}
    PathTargets& operator=(const PathTargets&) {
        found_.clear();
        root_ = nullptr;
        return *this;
    }

    /// What `root.find(path)` answers (null included), from the cache when the tree did not change.
    GameObject* find(GameObject& root, const std::string& path);

private:
    std::unordered_map<std::string, GameObject*> found_;
    const GameObject* root_ = nullptr;
    std::uint64_t tree_ = 0;
};

}  // namespace eng
