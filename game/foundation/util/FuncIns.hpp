#pragma once
// Cloning helpers: copies placed at a pose, or under a parent with the source's own layout values.
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"

namespace game {

class FuncIns {
public:
    /// A copy at a world position and angle.
    static eng::GameObject& Instantiate(const eng::GameObject& source, eng::Vec2 position, float angle);
    static eng::Transform& Instantiate(const eng::Transform& source, eng::Vec2 position, float angle);
    /// A copy under `parent` carrying the source's layout and local pose (updateSameSize).
    static eng::Transform& Instantiate(const eng::Transform& source, eng::Transform& parent);
    static eng::RectTransform& Instantiate(const eng::RectTransform& source, eng::Transform& parent);
    /// A plain copy beside the source's scene root.
    static eng::Transform& Instantiate(const eng::Transform& source);
    /// A copy at a world position and angle under `parent`.
    static eng::Transform& Instantiate(const eng::Transform& source, eng::Vec2 position, float angle,
                                       eng::Transform& parent);

    /// Copies the source's rectangle (offsets, then anchors) when both have one, then its local
    /// position, angle and scale.
    static void updateSameSize(const eng::Transform& source, eng::Transform& clone);
};

}  // namespace game
