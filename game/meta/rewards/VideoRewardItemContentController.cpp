/*
 * Fills one item cell, skipping the count or the icon when its reference is unset.
 */
#include "game/meta/rewards/VideoRewardItemContentController.hpp"

#include <string>

namespace game {

void VideoRewardItemContentController::setValue(int count, std::shared_ptr<eng::Sprite> sprite) {
    if (number) number->setText(std::to_string(count));
    if (icon) icon->setSprite(std::move(sprite));
}

}  // namespace game
