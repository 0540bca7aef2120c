/*
 * Looks up the image on its own object at each call; without one, the call does nothing.
 */
#include "game/foundation/ui/ObjectSwitchImage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"

namespace game {

void ObjectSwitchImage::type1() {
    if (auto* image = gameObject().get<eng::Image>()) image->setSprite(type1Sprite);
}

void ObjectSwitchImage::type2() {
    if (auto* image = gameObject().get<eng::Image>()) image->setSprite(type2Sprite);
}

}  // namespace game
