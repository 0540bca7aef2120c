#pragma once
// An image that switches between two sprites.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

namespace game {

class ObjectSwitchImage : public eng::Cloneable<ObjectSwitchImage> {
public:
    /// The first look.
    std::shared_ptr<eng::Sprite> type1Sprite;
    /// The second look.
    std::shared_ptr<eng::Sprite> type2Sprite;

    /// Shows the first look on the image of this object.
    void type1();
    /// Shows the second look.
    void type2();
};

}  // namespace game
