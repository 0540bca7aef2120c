#pragma once
// The coin cell of the in-match video reward.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class VideoRewardCoinContentController : public eng::Cloneable<VideoRewardCoinContentController> {
public:
    /// The amount.
    eng::Ref<eng::Text> coin;

    /// Shows the amount as decimal digits.
    void setValue(int amount);
};

}  // namespace game
