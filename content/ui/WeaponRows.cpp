// The weapons list of the shop: one card per weapon with its picture, name and figures; a price and a
// try button while it is locked; the equip button or the equipped mark once it is owned.
#include <string>

#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/WeaponIcons.hpp"
#include "content/ui/ShopRows.hpp"
#include "engine/ui/Image.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/meta/shop/WeaponItemController.hpp"

namespace content::ui {

namespace {

constexpr float kTop = kRowSize.y;
/// Heights from the card's bottom edge: the try button as far above it as the buttons are in from
/// the sides, the price and the info strip stacked above with even gaps.
constexpr float kTryHeight = 40, kBuyHeight = 50, kGap = 6;
constexpr float kTryY = kRowMargin + kTryHeight / 2, kBuyY = kTryY + (kTryHeight + kBuyHeight) / 2 + kGap;
constexpr eng::Vec2 kInfoSize{kRowButtonWidth, 60};
constexpr float kPictureY = kTop - 112, kInfoY = kBuyY + kBuyHeight / 2 + kGap + kInfoSize.y / 2;
/// The owned view's one button stands in the middle of what the price and the try button take.
constexpr float kOwnedY = (kRowMargin + kBuyY + kBuyHeight / 2) / 2;
constexpr float kPicture = 108;

/// A line of the info strip: caption on the left, its value's holder "Value" on the right.
eng::GameObject& infoLine(eng::GameObject& info, const char* name, const char* textID, float y) {
    eng::GameObject& line = rect(info, name, {{0, 0.5f}, {1, 0.5f}, {0, y}, {-2 * kStripInset, 26}});
    caption(line, "Caption", textID, {{0, 0}, {0.44f, 1}, {0, 0}, {0, 0}});
    rect(line, "Value", {{0.47f, 0}, {1, 1}, {0, 0}, {0, 0}});
    return line;
}

eng::Text& valueText(eng::GameObject& line) {
    eng::Text& text = label(*line.find("Value"), "Text", {}, {}, kRowFont, look::textLight, fill(),
                            eng::TextAnchor::MiddleRight);
    // One line, however the font rounds at a small screen: a value never breaks under its caption.
    text.setWrap(false);
    return text;
}

void infoStrip(eng::GameObject& row) {
    eng::GameObject& info =
        image(row, "Info", sprite::panel, look::panelDark, at({0.5f, 0}, {0, kInfoY}, kInfoSize))
            .gameObject();
    eng::GameObject& damage = *infoLine(info, "Damage", "ShopDamage", 14).find("Value");
    image(damage, "Track", sprite::pill, look::night, {{0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 10}});
    // The bar: a plain fill along the track, as long as the weapon's damage.
    eng::Image& bar = image(damage, "Image", {}, look::accent, {{0, 0.5f}, {1, 0.5f}, {0, 0}, {-4, 6}});
    bar.setType(eng::ImageType::Filled);
    bar.setFillOrigin(0);
    // No weapon has a reload text: the line stays in the card for data that brings one, out of sight.
    eng::GameObject& delay = infoLine(info, "Delay", "ShopDelay", 0);
    valueText(delay);
    delay.setActive(false);
    valueText(infoLine(info, "Power", "ShopPower", -14));
}

/// The locked view: a padlock on the picture, the price to pay and the try-for-a-video button.
void lockedView(eng::GameObject& row, game::WeaponItemController& controller) {
    eng::GameObject& locked = rect(row, "Locked", fill());
    eng::GameObject& badge =
        image(locked, "Padlock", sprite::disc, look::panelDark, at({0.5f, 0}, {44, kPictureY + 40}, {40, 40}))
            .gameObject();
    image(badge, "Icon", sprite::lock, eng::Color::white(), fill(9)).setRaycastTarget(false);
    badge.get<eng::Image>()->setRaycastTarget(false);
    ButtonStyle pay = primary();
    pay.fontSize = look::fontButton;
    auto buy = iconLabelButton(locked, "Buy", pay, sprite::coin, "Cost", "0",
                               at({0.5f, 0}, {0, kBuyY}, {kRowButtonWidth, kBuyHeight}));
    bind(buy.button.onClick, controller, "buyButtonClicked");
    ButtonStyle tryIt = secondary();
    tryIt.fontSize = look::fontTab;
    auto& tryButton = button(locked, "Try", tryIt, "ShopTry", {}, sprite::video,
                             at({0.5f, 0}, {0, kTryY}, {kRowButtonWidth, kTryHeight}));
    bind(tryButton.onClick, controller, "trialButtonClicked");
}

/// The owned view: the equipped mark on the picture and the pill saying so, or the equip button.
void enabledView(eng::GameObject& row, game::WeaponItemController& controller) {
    eng::GameObject& owned = rect(row, "Enabled", fill());
    eng::GameObject& mark = rect(owned, "ActiveMark", fill());
    image(mark, "Ring", sprite::ring, look::on, at({0.5f, 0}, {0, kPictureY}, {kPicture + 14, kPicture + 14}))
        .setRaycastTarget(false);
    eng::GameObject& badge =
        image(mark, "Badge", sprite::disc, look::on, at({0.5f, 0}, {44, kPictureY + 40}, {40, 40}))
            .gameObject();
    badge.get<eng::Image>()->setRaycastTarget(false);
    image(badge, "Icon", sprite::tick, eng::Color::white(), fill(8)).setRaycastTarget(false);

    auto& equip = button(owned, "ActiveButton", secondary(), "ShopEquip", {}, {},
                         at({0.5f, 0}, {0, kOwnedY}, {kRowButtonWidth, 60}));
    bind(equip.onClick, controller, "activeButtonClicked");
    eng::GameObject& using_ = image(owned, "Using Button", sprite::pill, look::on,
                                    at({0.5f, 0}, {0, kOwnedY}, {kRowButtonWidth, 60}))
                                  .gameObject();
    image(using_, "Icon", sprite::tick, eng::Color::white(), at({0, 0.5f}, {34, 0}, {30, 30}))
        .setRaycastTarget(false);
    label(using_, "Label", "ShopEquipped", {}, look::fontTab, look::textLight,
          {{0, 0}, {1, 1}, {18, 0}, {-60, 0}});
}

void weaponRow(eng::GameObject& content, const game::WeaponPref::WeaponProperty& weapon) {
    eng::GameObject& row = rowCard(content, "Weapon" + std::to_string(weapon.index));
    auto& controller = row.add<game::WeaponItemController>();
    controller.WeaponID = weapon.index;
    eng::GameObject& name = rect(row, "Name", at({0.5f, 1}, {0, -32}, {kRowSize.x - 20, 40}));
    label(name, "Text", {}, {}, look::fontButton, look::ink, fill());

    eng::GameObject& picture = image(row, "Picture", sprite::disc, look::panelSunk,
                                     at({0.5f, 0}, {0, kPictureY}, {kPicture, kPicture}))
                                   .gameObject();
    picture.get<eng::Image>()->setRaycastTarget(false);
    image(picture, "Icon", weaponIcon(weapon.resourceName), eng::Color::white(), fill(12))
        .setRaycastTarget(false);

    infoStrip(row);
    lockedView(row, controller);
    enabledView(row, controller);
}

}  // namespace

void weaponRows(eng::GameObject& content) {
    for (const auto& weapon : game::WeaponPref::weapons()) weaponRow(content, weapon);
}

}  // namespace content::ui
