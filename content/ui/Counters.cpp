/*
 * Builds the coin and diamond counters from one shared pill. `pill` makes the visuals, `counter`
 * adds the controller to the pill and binds the shop shortcuts, and the two public functions give
 * the controller its number text. The `Shortcuts` value must be the same all the way through, as
 * it decides both which buttons exist and which are looked up.
 */
#include "content/ui/Counters.hpp"

#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "game/foundation/ui/ButtonLurchController.hpp"

namespace content::ui {

namespace {

/// The pill with its icon and number; returns the pill.
eng::GameObject& pill(eng::GameObject& parent, const char* name, std::string_view icon, const Place& place,
                      Shortcuts shortcuts) {
    eng::Image& face = image(parent, name, sprite::pill, look::panelDark.withAlpha(0.92f), place);
    eng::GameObject& chip = face.gameObject();
    // Everything inside scales with this height, so `place` must carry a real height and not the
    // size offset of a stretched rect.
    const float h = place.size.y;
    image(chip, "Icon", icon, eng::Color::white(), at({0, 0.5f}, {h * 0.5f, 0}, {h * 0.9f, h * 0.9f}))
        .setRaycastTarget(false);
    // The number fills what the icon and the "+" leave of the pill.
    const float right = shortcuts == Shortcuts::Shop ? h * 0.95f : h * 0.3f;
    const float left = h * 1.05f;
    // The centre shifts by half the difference of the insets and the width shrinks by their sum.
    // For a 220 by 56 pill without shortcuts, left is 58.8 and right 16.8, so the number runs from
    // 58.8 to 203.2.
    Place number{{0, 0}, {1, 1}, {(left - right) / 2, 0}, {-(left + right), 0}};
    label(chip, "Text", {}, "0", look::fontBody, look::textLight, number, eng::TextAnchor::MiddleLeft);
    if (shortcuts == Shortcuts::Shop) {
        auto& body = chip.add<eng::Button>();
        // The button tints the pill's own image when pressed.
        body.setTargetGraphic(eng::Ref<eng::Graphic>(&face));
        body.setPressedColor({0.85f, 0.85f, 0.85f, 1});
        chip.add<game::ButtonLurchController>();
        ButtonStyle more{look::accent, look::textLight, sprite::disc, look::fontSmall};
        button(chip, "More", more, {}, {}, sprite::plus,
               at({1, 0.5f}, {-h * 0.45f, 0}, {h * 0.72f, h * 0.72f}));
    }
    return chip;
}

template <class Counter>
Counter& counter(eng::GameObject& parent, const char* name, std::string_view icon, const Place& place,
                 Shortcuts shortcuts) {
    eng::GameObject& chip = pill(parent, name, icon, place, shortcuts);
    auto& view = chip.add<Counter>();
    if (shortcuts == Shortcuts::Shop) {
        // Both lookups are dereferenced at once; they hold because `pill` made the button and
        // "More" under the same condition. Any `Counter` type must offer these two handlers.
        bind(chip.get<eng::Button>()->onClick, view, "showWeapons");
        bind(chip.child("More")->get<eng::Button>()->onClick, view, "showShopCoin");
    }
    return view;
}

}  // namespace

game::CoinViewController& coinCounter(eng::GameObject& parent, const Place& place, Shortcuts shortcuts) {
    auto& view = counter<game::CoinViewController>(parent, "Coins", sprite::coin, place, shortcuts);
    // Set here and not in `counter`, because the two controllers name their text field
    // differently.
    view.text = *view.gameObject().child("Text")->get<eng::Text>();
    return view;
}

game::DiamondController& diamondCounter(eng::GameObject& parent, const Place& place, Shortcuts shortcuts) {
    auto& view = counter<game::DiamondController>(parent, "Diamonds", sprite::gem, place, shortcuts);
    view.textNumber = *view.gameObject().child("Text")->get<eng::Text>();
    return view;
}

}  // namespace content::ui
