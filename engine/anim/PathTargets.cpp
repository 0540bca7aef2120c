#include "engine/anim/PathTargets.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/LayoutMarks.hpp"

namespace eng {

GameObject* PathTargets::find(GameObject& root, const std::string& path) {
    // Any move, reorder, rename or removal below the root grows the tree's version.
    if (root_ != &root || tree_ != detail::hierarchyVersion) {
        found_.clear();
        root_ = &root;
        tree_ = detail::hierarchyVersion;
    }
    auto [it, fresh] = found_.try_emplace(path, nullptr);
    if (fresh) it->second = root.find(path);
    return it->second;
}

}  // namespace eng
