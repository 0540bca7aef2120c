/*
 * Loads the named sprite into the Image beside it on enabling, unless that Image already has one.
 */
#include "engine/ui/DeferredSprite.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"

namespace eng {

void DeferredSprite::onEnable() {
    Image* image = gameObject().get<Image>();
    if (!image || image->sprite() || name.empty()) return;
    image->setSprite(SpriteRegistry::load(name));
}

}  // namespace eng
