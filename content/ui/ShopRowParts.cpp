#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/ShopRows.hpp"
#include "engine/core/RectTransform.hpp"

namespace content::ui {

eng::GameObject& rowCard(eng::GameObject& content, std::string name) {
    eng::GameObject& row = rect(content, std::move(name), at({0, 1}, {0, 0}, kRowSize));
    Place shadow = fill(-18);
    shadow.position = look::shadowOffset;
    shadowUnder(image(row, "CardShadow", sprite::shadow, look::shadow, shadow), eng::Color::white());
    // The face takes the pointer, so a drag that starts between the buttons still scrolls the list.
    image(row, "Card", sprite::panel, eng::Color::white(), fill());
    return row;
}

LabelledButton iconLabelButton(eng::GameObject& parent, std::string name, const ButtonStyle& style,
                               std::string_view icon, std::string holder, std::string text,
                               const Place& place, bool compact) {
    eng::Button& b = button(parent, std::move(name), style, {}, {}, {}, place);
    eng::GameObject& face = *b.gameObject().find("Face");
    const float h = place.size.y;
    const float iconSize = h * (compact ? 0.44f : 0.56f);
    image(face, "Icon", icon, eng::Color::white(),
          at({0, 0.5f}, {h * (compact ? 0.34f : 0.5f), 0}, {iconSize, iconSize}))
        .setRaycastTarget(false);
    // The label centred in what the icon leaves, nearly as far in from the right edge as the icon is
    // from the left; its holder hangs on the button itself, so that "Buy/Cost" finds it.
    const float left = h * (compact ? 0.62f : 0.85f), right = h * (compact ? 0.12f : 0.2f);
    eng::GameObject& box = rect(b.gameObject(), std::move(holder),
                                {{0, 0}, {1, 1}, {(left - right) / 2, 0}, {-(left + right), 0}});
    return {b, label(box, "Text", {}, std::move(text), style.fontSize, style.textColor, fill())};
}

eng::Text& caption(eng::GameObject& parent, std::string name, std::string_view textID, const Place& place) {
    return label(parent, std::move(name), textID, {}, kRowFont, look::textMuted, place,
                 eng::TextAnchor::MiddleLeft);
}

}  // namespace content::ui
