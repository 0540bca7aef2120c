/*
 * Runs one character row of the shop. The row finds its catalogue entry by its place among its
 * sibling rows, draws itself from that entry and turns button presses into purchases, equipping or
 * a try-out. A completed purchase goes through granted(), which redraws the rows, marks the
 * enclosing shop window as changed and plays the sound. Video answers arrive in a callback,
 * possibly after the row is gone, so the callbacks hold a Ref and test it before use.
 */
#include "game/meta/shop/ShopArmorItemController.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/DiamondController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "game/meta/shop/WeaponItemController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

// The purchase buttons are held by their RectTransform because placeButtons() moves them, so
// switching one goes through its game object. An unset reference is skipped.
void show(const eng::Ref<eng::RectTransform>& button, bool on) {
    if (button) button->gameObject().setActive(on);
}
void show(const eng::Ref<eng::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}
void write(const eng::Ref<eng::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

/// The try-out plays the character with the first weapon.
constexpr int trialWeapon = 0;

}  // namespace

ShopArmorItemController::ShopArmorItemController() {
    static const bool registered = [] {
        eng::Handlers::add("buy", &ShopArmorItemController::buy);
        eng::Handlers::add("BuyDiamond", &ShopArmorItemController::BuyDiamond);
        eng::Handlers::add("BuyVideoAds", &ShopArmorItemController::BuyVideoAds);
        eng::Handlers::add("equip", &ShopArmorItemController::equip);
        eng::Handlers::add("trailButtonClicked", &ShopArmorItemController::trailButtonClicked);
        return true;
    }();
    (void)registered;
}

void ShopArmorItemController::awake() {
    if (countdown) countdown->gameObject().setActive(false);
}

void ShopArmorItemController::onEnable() {
    // A catalogue index is compared with a row position, which works only while each entry's index
    // equals its place in the list. The try-out relies on the same match.
    if (ShopArmorList::getCurrentArmor().index == position()) setAtView();
    UpdateUI();
}

int ShopArmorItemController::position() const {
    const eng::GameObject* parent = gameObject().parent();
    if (!parent) return 0;
    int at = 0;
    for (const auto& sibling : parent->children()) {
        if (sibling.get() == &gameObject()) return at;
        // Only siblings that carry this component count, so a header does not shift the numbering:
        // in header, row, row the last one gets 1. Reordering the rows changes which character
        // each one sells.
        if (sibling->get<ShopArmorItemController>()) ++at;
    }
    return at;
}

const ShopArmorList::Armor* ShopArmorItemController::character() const {
    const auto& list = ShopArmorList::armors();
    const int at = position();
    // position() is never negative, so only the upper end needs a check.
    return at < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(at)] : nullptr;
}

void ShopArmorItemController::UpdateUI() {
    const ShopArmorList::Armor* ch = character();
    if (!ch) return;
    if (image) {
        image->setSprite(ch->getImage());
        image->gameObject().setActive(true);
    }
    write(title, ch->name);
    write(price, std::to_string(ch->price));
    write(DiamondPrice, std::to_string(ch->DiamondPrice));
    // Builds rich text in which only the watched count is coloured: 2 videos out of 5 give
    // "(<color=#FFDD18>2</color>/5)".
    write(videoAdsCount, "(<color=" + std::string(videoCountColor) + ">" +
                             std::to_string(ch->pref().getAds()) + "</color>/" + std::to_string(ch->video) +
                             ")");
    write(Skill, ch->SkillDescription);
    show(infoGroup, true);
    // With the default rounding mode, rint takes a half to the even neighbour: a bonus of 12.5
    // shows 112, not 113.
    write(healthPercentage, std::to_string(static_cast<long>(std::rint(100 + ch->boostHealth))));

    // An owned character needs no prices, so this branch hides them and returns before any button
    // is placed. Exactly one of the equip button and the equipped mark is on.
    if (ch->isHasBought()) {
        show(buyButton, false);
        show(buyDiamondButton, false);
        show(buyAdsButton, false);
        show(trialButton, false);
        const bool equipped = ShopArmorList::getCurrentArmor().index == ch->index;
        show(equipButton, !equipped);
        show(usingButton, equipped);
        return;
    }
    // A coin price above 0 selects the coin button; a price of 0 or less selects the diamond
    // button in the same place.
    show(buyButton, ch->price > 0);
    show(buyDiamondButton, ch->price < 1);
    // Must come before placeButtons(), which hides this button again for a character that needs no
    // videos.
    show(buyAdsButton, true);
    placeButtons(*ch);
    show(trialButton, true);
    show(equipButton, false);
    show(usingButton, false);
}

void ShopArmorItemController::placeButtons(const ShopArmorList::Armor& ch) {
    if (!buyButton) return;
    const eng::Vec2 at = buyButton->anchoredPosition();
    // Taking the absolute value keeps repeated refreshes stable. From x = -120 the slots are 120
    // and -120; the next call reads 120 from the moved button and gets the same two slots.
    const eng::Vec2 right{std::abs(at.x), at.y}, left{-std::abs(at.x), at.y};
    for (const auto& priced : {buyButton, buyDiamondButton})
        if (priced) priced->setAnchoredPosition(right);
    if (ch.video >= 1) {
        if (buyAdsButton) buyAdsButton->setAnchoredPosition(left);
    } else {
        show(buyAdsButton, false);
    }
}

void ShopArmorItemController::UpdateUIAll() {
    for (ShopArmorItemController* row : eng::findAll<ShopArmorItemController>(true)) row->UpdateUI();
}

void ShopArmorItemController::buy() {
    const ShopArmorList::Armor* ch = character();
    if (!ch) return;
    switch (ch->buyWithCoin()) {
        case ShopArmorList::Purchase::Bought:
            // The rows are redrawn before the coin counters; the other outcomes leave the rows as
            // they are.
            granted();
            CoinViewController::UpdateUIAll(0, 0.6f);
            break;
        case ShopArmorList::Purchase::TooFew:
            CoinViewController::NotEnoughCoinAll();
            break;
        default:
            break;
    }
}

void ShopArmorItemController::BuyDiamond() {
    const ShopArmorList::Armor* ch = character();
    if (!ch) return;
    switch (ch->buyWithDiamond()) {
        case ShopArmorList::Purchase::Bought:
            granted();
            DiamondController::UpdateUIAll(0, 0.6f);
            break;
        case ShopArmorList::Purchase::TooFew:
            DiamondController::NotEnoughDiamondAll();
            break;
        default:
            break;
    }
}

void ShopArmorItemController::BuyVideoAds() {
    const ShopArmorList::Armor* ch = character();
    if (!ch) return;
    eng::Ref<ShopArmorItemController> self(this);
    // The index is fixed at the tap, so the video counts for the character shown then, even if the
    // row's position changes before the answer.
    const int index = ch->index;
    GlobalFunction::itemVideoRewardAds({}, [self, index](bool watched) {
        // A row gone with its window meanwhile counts nothing.
        if (!watched || !self) return;
        switch (ShopArmorList::armors()[static_cast<std::size_t>(index)].addVideo()) {
            // A counted video changes only this character's figure, so one row is redrawn. The
            // last video also changes which character is equipped, so it takes the full granted()
            // path.
            case ShopArmorList::Purchase::Counted:
                self->UpdateUI();
                break;
            case ShopArmorList::Purchase::Bought:
                self->granted();
                break;
            default:
                break;
        }
    });
}

bool ShopArmorItemController::BuyWeapon(const ShopArmorList::Armor& armorInfo) {
    if (!armorInfo.grant()) return false;
    granted();
    return true;
}

void ShopArmorItemController::granted() {
    UpdateUIAll();
    markWindowChanged();
    ShopCoinController::ItemBuySound();
}

void ShopArmorItemController::equip() {
    const ShopArmorList::Armor* ch = character();
    // A refused change returns here, so the window is not marked and closing it causes no scene
    // reset on this account.
    if (!ch || !ShopArmorList::setCurrentArmor(ch->index)) return;
    UpdateUIAll();
    markWindowChanged();
}

void ShopArmorItemController::markWindowChanged() {
    // The nearest window the row sits in; a row outside any window has none to tell.
    if (auto* window = gameObject().inAncestors<ShopCoinController>()) window->changedWeapon = true;
}

void ShopArmorItemController::trailButtonClicked() {
    // The position is read at the tap and passed on as the character to play, without looking up
    // the catalogue entry.
    const int index = position();
    eng::Ref<ShopArmorItemController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self, index](bool watched) {
        if (watched && self) GameSceneManager::trialScene(trialWeapon, index);
    });
}

void ShopArmorItemController::setAtView() {
    startRoutine(WeaponItemController::setAtViewRoutine(gameObject().rectTransform()));
}

eng::Routine ShopArmorItemController::destroyTweens(eng::Ref<eng::GameObject> object, float time) {
    co_await eng::wait::realSeconds(time);
    // The object may have been destroyed during the wait, so the Ref is tested again.
    if (object) eng::Tweens::killTweens(*object);
}

}  // namespace game
