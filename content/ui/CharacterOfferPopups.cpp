/*
 * Builds the templates of two character offers, one with a video button and one with up to three
 * prices, and registers their builders under the controllers' resource names. Each builder makes
 * the window, adds the Popup and the offer's controller to the root, then lets `character` lay out
 * the shared widgets and copies the returned pointers into the controller's fields. The Popup has
 * to exist before that call, as the close button is bound to it. Taps reach the controllers
 * through handlers bound by name, so a renamed handler must be renamed here too.
 */
#include "content/ui/CharacterOfferPopups.hpp"

#include "content/anim/UiClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/PopupWindow.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/RectMask.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/offers/BuyArmorNotificationController.hpp"
#include "game/meta/offers/CharacterFreeTrialController.hpp"

namespace content {

namespace {

using namespace content::ui;
using eng::Vec2;

// Half the width is 380: the preview frame covers x from -330 to -70, and the 380 wide figures
// column centred on `right` covers -30 to 350.
constexpr Vec2 windowSize{760, 480};
/// The right half of the window, where the character's figures and the buttons stand.
constexpr float right = 160;

/// What every offer shows of its character; returns the preview's place.
struct Character {
    // These pointers refer to objects owned by the window's tree, so they hold only as long as
    // that tree does.
    eng::Text* title;
    eng::GameObject* preview;
    eng::Text* health;
    eng::Text* skill;
};

// Creates the widgets both offers have in common and fills every field of the result. It leaves
// the lower right of the window free, where each builder places its own buttons.
Character character(eng::GameObject& w, game::Popup& popup) {
    Character c;
    c.title =
        &label(w, "Title", {}, "", look::fontHeading, look::accentDark, at({0.5f, 1}, {-30, -52}, {620, 60}));
    auto& close = button(w, "Close", chip(), {}, {}, sprite::cross, at({1, 1}, {-52, -52}, {64, 64}));
    bind(close.onClick, popup, "hide");
    eng::GameObject& frame =
        image(w, "Preview", sprite::panel, look::panelSunk, at({0.5f, 0.5f}, {-200, -28}, {260, 320}))
            .gameObject();
    frame.get<eng::Image>()->setRaycastTarget(false);
    // The mask goes on the frame, the preview's parent, so that it clips whatever the preview
    // draws.
    characterStage(frame);
    c.preview = &rect(frame, "AnimationImage", at({0.5f, 0.5f}, {0, 0}, {240, 280}));
    // At 0.85 the 240 by 280 preview takes 204 by 238, which leaves 28 at each side of the frame
    // and 41 above and below.
    c.preview->transform().setLocalScale({previewScale, previewScale});

    eng::GameObject& health = rect(w, "Health", at({0.5f, 1}, {right, -130}, {380, 44}));
    image(health, "Icon", sprite::health, eng::Color::white(), at({0, 0.5f}, {22, 0}, {40, 40}))
        .setRaycastTarget(false);
    // Stretched over the row and inset on the left only: the text begins at 72, clear of the icon
    // that ends at 42, and runs to the row's right edge.
    c.health = &label(health, "Value", {}, "100", look::fontButton, look::ink,
                      {{0, 0}, {1, 1}, {36, 0}, {-72, 0}}, eng::TextAnchor::MiddleLeft);
    c.skill = &label(w, "Skill", {}, "", look::fontSmall, look::inkMuted,
                     at({0.5f, 1}, {right, -196}, {380, 72}), eng::TextAnchor::UpperLeft);
    return c;
}

/// A button of the offer with its icon and, as its label, a price; returns the label.
eng::Text& priced(eng::GameObject& w, const char* name, eng::Color face, const char* icon, float y,
                  eng::Component& target, const char* handler) {
    ButtonStyle style = primary();
    style.face = face;
    style.fontSize = look::fontButton;
    auto& b = button(w, name, style, {}, "0", icon, at({0.5f, 0}, {right, y}, {300, 72}));
    bind(b.onClick, target, handler);
    // The path must match the children that `button` builds, as the result is dereferenced at
    // once.
    return *b.gameObject().find("Face/Label")->get<eng::Text>();
}

std::unique_ptr<eng::GameObject> freeTrial() {
    auto root = eng::GameObject::createTemplate(game::CharacterFreeTrialController::resourceName, true);
    eng::GameObject& w = popupWindow(*root, popupAnimator("fullyHide"), windowSize);
    auto& popup = root->add<game::Popup>();
    auto& offer = root->add<game::CharacterFreeTrialController>();
    offer.popup = popup;
    const Character c = character(w, popup);
    offer.Title = *c.title;
    offer.AnimationImage = *c.preview;
    offer.HealthText = *c.health;
    offer.SkillText = *c.skill;
    ButtonStyle watch = primary();
    watch.fontSize = look::fontButton;
    auto& b = button(w, "Try", watch, "FTTry", {}, sprite::video, at({0.5f, 0}, {right, 80}, {300, 84}));
    bind(b.onClick, offer, "ButtonClicked");
    backKey(*root, backOrder::window, popup, "hide");
    return root;
}

// Works as `freeTrial` does, but hands the controller each price's label and also its button's
// object, so that text and button can be changed separately.
std::unique_ptr<eng::GameObject> forSale() {
    auto root = eng::GameObject::createTemplate(game::BuyArmorNotificationController::resourceName, true);
    eng::GameObject& w = popupWindow(*root, popupAnimator("fullyHide"), windowSize);
    auto& popup = root->add<game::Popup>();
    auto& offer = root->add<game::BuyArmorNotificationController>();
    offer.popup = popup;
    const Character c = character(w, popup);
    offer.TitleDescription = *c.title;
    offer.AnimationImage = *c.preview;
    offer.HealthText = *c.health;
    offer.SkillText = *c.skill;
    // The coin and diamond buttons take the same place at y 150 and would overlap if both were
    // shown. The video button at 64 ends at 100, 14 below them.
    offer.CoinText = priced(w, "CoinButton", look::accent, sprite::coin, 150, offer, "BuyCoin");
    // Looked up by the name just given to `priced`, so the two strings must stay equal.
    offer.CoinButton = w.child("CoinButton");
    offer.DiamondText = priced(w, "DiamondButton", look::diamondDark, sprite::gem, 150, offer, "BuyDiamond");
    offer.DiamondButton = w.child("DiamondButton");
    offer.VideoAdsText =
        priced(w, "VideoAdsButton", look::secondary, sprite::video, 64, offer, "BuyVideoAds");
    offer.VideoAdsButton = w.child("VideoAdsButton");
    // The back key does what the cross does: it hides the popup without calling the offer's
    // controller.
    backKey(*root, backOrder::window, popup, "hide");
    return root;
}

}  // namespace

void ui::characterStage(eng::GameObject& frame) {
    frame.add<eng::RectMask>();
}

void registerCharacterOfferPopups() {
    eng::Resources::addTemplate(game::CharacterFreeTrialController::resourceName, freeTrial);
    eng::Resources::addTemplate(game::BuyArmorNotificationController::resourceName, forSale);
}

}  // namespace content
