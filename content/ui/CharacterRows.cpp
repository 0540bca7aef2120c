// The characters list of the shop: one card per character with its name, its animated preview on a
// little stage, its picture, skill and health, and its prices or the equip button.
#include <string>

#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/templates/CharacterPreviewTemplates.hpp"
#include "content/ui/ShopRows.hpp"
#include "engine/core/Objects.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/RectMask.hpp"
#include "game/foundation/language/UITextLanguageUpdate.hpp"
#include "game/foundation/ui/CountdownController.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/shop/ShopArmorItemController.hpp"

namespace content::ui {

namespace {

constexpr float kTop = kRowSize.y;
/// The buttons' height; prices and videos share the row, mirrored about the card's centre line, as
/// far above the card's bottom edge as they are in from its sides.
constexpr float kButtonHeight = 44, kButtonsY = kRowMargin + kButtonHeight / 2;
/// The info strip and the stage stacked above them with even gaps, the stage up to under the title.
constexpr float kGap = 6, kStageTop = kTop - 50;
constexpr eng::Vec2 kInfo{kRowButtonWidth, 82};
constexpr float kInfoY = kButtonsY + kButtonHeight / 2 + kGap + kInfo.y / 2;
constexpr float kStageBottom = kInfoY + kInfo.y / 2 + kGap;
constexpr eng::Vec2 kStage{kRowButtonWidth, kStageTop - kStageBottom};
constexpr float kStageY = (kStageTop + kStageBottom) / 2;
constexpr float kSlotX = (kRowButtonWidth - 4) / 4 + 1, kSlotWidth = (kRowButtonWidth - 4) / 2;
/// A little under the cards' small print, so that a six-figure price fits beside its coin on one line
/// with room at the button's end.
constexpr float kSlotFont = kRowFont - 1;
/// The preview's size on the stage.
constexpr float kPreviewScale = 0.66f;

using Row = game::ShopArmorItemController;

/// The stage: the preview (or, for a character without one, its picture) and the try-out chip.
void stage(eng::GameObject& row, Row& controller, const game::ShopArmorList::Armor& armor) {
    eng::GameObject& stage =
        image(row, "Stage", sprite::panel, look::panelSunk, at({0.5f, 0}, {0, kStageY}, kStage)).gameObject();
    stage.get<eng::Image>()->setRaycastTarget(false);
    // What the skill throws flies off the stage's edge, not over the next card.
    stage.add<eng::RectMask>();
    eng::GameObject* preview = armor.getAnimationImage();
    if (preview) {
        eng::GameObject& shown = eng::instantiate(*preview, &stage);
        shown.transform().setLocalScale({kPreviewScale, kPreviewScale});
    }
    eng::GameObject& badge =
        image(stage, "Portrait", sprite::disc, eng::Color::white(), at({0, 1}, {30, -30}, {48, 48}))
            .gameObject();
    badge.get<eng::Image>()->setRaycastTarget(false);
    // A character without a preview shows its picture large instead.
    const Place picture = preview ? fill(2) : at({0.5f, 0.5f}, {0, 0}, {140, 140});
    controller.image = image(preview ? badge : stage, "Picture", {}, eng::Color::white(), picture);
    controller.image->setRaycastTarget(false);

    ButtonStyle chip = secondary();
    chip.fontSize = look::fontSmall;
    auto trial = iconLabelButton(stage, "Try", chip, sprite::video, "Label", "",
                                 at({1, 1}, {-44, -24}, {80, 36}), true);
    trial.label.gameObject().add<game::UITextLanguageUpdate>(std::string("ShopTry"));
    bind(trial.button.onClick, controller, "trailButtonClicked");
    controller.trialButton = trial.button.gameObject();
}

/// The dark strip with the health figure and the skill.
void info(eng::GameObject& row, Row& controller, const game::ShopArmorList::Armor& armor) {
    eng::GameObject& group =
        image(row, "Info", sprite::panel, look::panelDark, at({0.5f, 0}, {0, kInfoY}, kInfo)).gameObject();
    controller.infoGroup = group;
    eng::GameObject& health = rect(group, "Health", {{0, 1}, {1, 1}, {0, -20}, {-2 * kStripInset, 28}});
    image(health, "Icon", sprite::health, eng::Color::white(), at({0, 0.5f}, {12, 0}, {24, 24}))
        .setRaycastTarget(false);
    caption(health, "Caption", "ShopHealth", {{0, 0}, {1, 1}, {16, 0}, {-32, 0}});
    controller.healthPercentage = label(health, "Value", {}, "100", look::fontBody, look::textLight,
                                        {{0, 0}, {1, 1}, {-11, 0}, {-22, 0}}, eng::TextAnchor::MiddleRight);
    label(health, "Percent", {}, "%", look::fontSmall, look::textMuted, at({1, 0.5f}, {-9, -1}, {18, 28}));

    eng::GameObject& skill = rect(group, "Skill", {{0, 0}, {1, 0}, {0, 30}, {-2 * kStripInset, 46}});
    const SkillPicture& picture = skillPicture(skillOf(armor.ID));
    eng::Image& icon =
        image(skill, "Icon", picture.sprite, eng::Color::white(), at({0, 0.5f}, {14, 0}, {30, 30}));
    icon.setPreserveAspect(true);
    icon.setRaycastTarget(false);
    icon.transform().setLocalAngle(picture.iconTilt);
    controller.Skill = label(skill, "Text", {}, {}, kRowFont, look::textLight,
                             {{0, 0}, {1, 1}, {18, 0}, {-36, 0}}, eng::TextAnchor::MiddleLeft);
    controller.Skill->setWrap(true);
    controller.Skill->setLineSpacing(0.9f);
}

/// One of the buttons sharing the slots: its face, icon and label, bound to the row's handler; the
/// button's rect goes to `button` and its label to `text`.
void slotButton(eng::GameObject& row, Row& controller, const char* name, eng::Color face, const char* icon,
                float x, const char* handler, eng::Ref<eng::RectTransform>& button,
                eng::Ref<eng::Text>& text) {
    ButtonStyle style = primary();
    style.face = face;
    style.fontSize = kSlotFont;
    auto made = iconLabelButton(row, name, style, icon, "Label", "0",
                                at({0.5f, 0}, {x, kButtonsY}, {kSlotWidth, kButtonHeight}), true);
    made.label.setWrap(false);
    bind(made.button.onClick, controller, handler);
    button = made.button.gameObject().rectTransform();
    text = made.label;
}

/// The prices, the videos, and for an owned character the equip button or the equipped mark.
void buttons(eng::GameObject& row, Row& controller) {
    slotButton(row, controller, "BuyCoin", look::accent, sprite::coin, kSlotX, "buy", controller.buyButton,
               controller.price);
    slotButton(row, controller, "BuyDiamond", look::diamondDark, sprite::gem, kSlotX, "BuyDiamond",
               controller.buyDiamondButton, controller.DiamondPrice);
    slotButton(row, controller, "BuyVideos", look::secondary, sprite::video, -kSlotX, "BuyVideoAds",
               controller.buyAdsButton, controller.videoAdsCount);

    auto& equip = button(row, "Equip", secondary(), "ShopEquip", {}, {},
                         at({0.5f, 0}, {0, kButtonsY}, {kRowButtonWidth, kButtonHeight}));
    bind(equip.onClick, controller, "equip");
    controller.equipButton = equip.gameObject();
    eng::GameObject& using_ = image(row, "Using", sprite::pill, look::on,
                                    at({0.5f, 0}, {0, kButtonsY}, {kRowButtonWidth, kButtonHeight}))
                                  .gameObject();
    image(using_, "Icon", sprite::tick, eng::Color::white(), at({0, 0.5f}, {30, 0}, {26, 26}))
        .setRaycastTarget(false);
    label(using_, "Label", "ShopEquipped", {}, look::fontTab, look::textLight,
          {{0, 0}, {1, 1}, {16, 0}, {-56, 0}});
    controller.usingButton = using_;
}

void characterRow(eng::GameObject& content, const game::ShopArmorList::Armor& armor) {
    eng::GameObject& row = rowCard(content, "Character" + std::to_string(armor.index));
    auto& controller = row.add<Row>();
    controller.title = label(row, "Title", {}, {}, look::fontButton, look::ink,
                             at({0.5f, 1}, {0, -27}, {kRowButtonWidth, 36}));
    stage(row, controller, armor);
    info(row, controller, armor);
    buttons(row, controller);
    // The countdown every row carries, out of sight.
    eng::GameObject& countdown = rect(row, "Countdown", at({0.5f, 1}, {0, -27}, {120, 30}));
    controller.countdown = countdown.add<game::CountdownController>();
}

}  // namespace

void characterRows(eng::GameObject& content) {
    for (const auto& armor : game::ShopArmorList::armors()) characterRow(content, armor);
}

}  // namespace content::ui
