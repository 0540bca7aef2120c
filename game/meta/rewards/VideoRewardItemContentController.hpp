#pragma once
// One item cell of the in-match video reward: the item's icon and how many the offer grants.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class VideoRewardItemContentController : public eng::Cloneable<VideoRewardItemContentController> {
public:
    /// The count.
    eng::Ref<eng::Text> number;
    /// The item's icon.
    eng::Ref<eng::Image> icon;

    /// Shows the count as decimal digits and the icon.
    void setValue(int count, std::shared_ptr<eng::Sprite> sprite);
};

}  // namespace game
