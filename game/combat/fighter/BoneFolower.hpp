#pragma once
// Marks an object with the description of the skeleton bone it stands for. It does nothing itself.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace game {

class BoneFolower : public eng::Cloneable<BoneFolower> {
public:
    /// One bone of a skeleton, as a template describes it.
    struct Bone {
        std::string name;       ///< the bone's name
        eng::Vec3 position;     ///< local position
        float rotation = 0;     ///< local angle, degrees
        eng::Vec2 scale{1, 1};  ///< local scale
    };

    /// The bone this object stands for.
    Bone SkeletonBone;
};

}  // namespace game
