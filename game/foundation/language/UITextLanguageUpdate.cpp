/*
 * Translates the eng::Text on its own object once, on waking; without such a text it returns early
 * and the component stays.
 */
#include "game/foundation/language/UITextLanguageUpdate.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/language/GameLanguage.hpp"

namespace game {

void UITextLanguageUpdate::awake() {
    auto* text = gameObject().get<eng::Text>();
    if (!text) return;
    std::string translation = GameLanguage::getText(textID);
    // A missing or blank translation leaves the existing text in place.
    if (translation.find_first_not_of(" \t\r\n") != std::string::npos) text->setText(translation);
    eng::destroy(this);
}

}  // namespace game
