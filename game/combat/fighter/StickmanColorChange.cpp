/*
 * Recolours a fighter's body by picture name, so images showing other sprites, or none, stay as
 * they are.
 */
#include "game/combat/fighter/StickmanColorChange.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

namespace game {

void StickmanColorChange::ApplyColor(eng::GameObject& archer) const {
    for (eng::Image* image : archer.descendants<eng::Image>(true)) {
        const auto& sprite = image->sprite();
        if (!sprite || (sprite->name() != kStickPicture && sprite->name() != kRoundPicture)) continue;
        // Enabling is set both ways, so an opaque colour brings back pictures hidden earlier.
        image->setEnabled(color.a > 0);
        if (color.a > 0) image->setColor(color);
    }
}

}  // namespace game
