/*
 * Fades a page's title by distance, changing only the alpha of the first text found under the
 * children of "Title"; pages without that child are left alone.
 */
#include "game/foundation/ui/ScrollRectChildTitleColor.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void ScrollRectChildTitleColor::apply(eng::GameObject& page, float value) {
    eng::GameObject* title = page.child("Title");
    if (!title) return;
    for (const auto& below : title->children())
        if (auto* text = below->getInChildren<eng::Text>()) {
            // The text's current red, green and blue are kept.
            text->setColor(text->color().withAlpha(value));
            return;
        }
}

}  // namespace game
