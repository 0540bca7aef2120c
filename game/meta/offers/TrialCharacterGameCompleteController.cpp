/*
 * Offers the character just tried for coins, diamonds or watched videos. The screen keeps no copy
 * of the character: start, UpdateUI and each purchase handler look it up through character(). The
 * handlers switch on the purchase's result, which either leads to the playing scene, announces a
 * shortage or leaves the screen as it is. Closing goes back to the start menu instead.
 */
#include "game/meta/offers/TrialCharacterGameCompleteController.hpp"

#include "engine/core/Handlers.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/offers/CharacterPreview.hpp"
#include "game/meta/offers/OfferTexts.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/DiamondController.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

void setShown(const eng::Ref<eng::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

TrialCharacterGameCompleteController::TrialCharacterGameCompleteController() {
    static const bool registered = [] {
        eng::Handlers::add("buyCoin", &TrialCharacterGameCompleteController::buyCoin);
        eng::Handlers::add("buyDiamond", &TrialCharacterGameCompleteController::buyDiamond);
        eng::Handlers::add("BuyVideoAds", &TrialCharacterGameCompleteController::BuyVideoAds);
        eng::Handlers::add("close", &TrialCharacterGameCompleteController::close);
        return true;
    }();
    (void)registered;
}

const ShopArmorList::Armor& TrialCharacterGameCompleteController::character() {
    // The index is read on each call, so trialArmor must name a valid catalogue row for as long as
    // the screen is in use.
    return ShopArmorList::armors()[static_cast<std::size_t>(TrialSceneController::trialArmor())];
}

void TrialCharacterGameCompleteController::start() {
    if (CharacterAnimationImage) CharacterPreview::place(character(), *CharacterAnimationImage);
    UpdateUI();
}

void TrialCharacterGameCompleteController::show() {
    gameObject().setActive(true);
}

void TrialCharacterGameCompleteController::UpdateUI() {
    const ShopArmorList::Armor& ch = character();
    if (price) price->setText(std::to_string(ch.price));
    if (DiamondPrice) DiamondPrice->setText(std::to_string(ch.DiamondPrice));
    if (VideoAds) VideoAds->setText(OfferTexts::videos(ch));
    // Coins and diamonds exclude each other, with the coin price deciding: a price of 500 shows
    // the coin button, 0 the diamond one. The video button depends only on its own requirement and
    // can stand beside either.
    setShown(CoinPriceButton, ch.price > 0);
    setShown(DiamondPriceButton, ch.price <= 0);
    setShown(VideoAdsButton, ch.video > 0);
}

void TrialCharacterGameCompleteController::buyCoin() {
    const ShopArmorList::Armor& ch = character();
    switch (ch.buyWithCoin()) {
        case ShopArmorList::Purchase::AlreadyOwned:
            // An owned character goes straight to play, with no counter to refresh because this
            // press bought nothing.
            GameSceneManager::playingScene();
            break;
        case ShopArmorList::Purchase::TooFew:
            CoinViewController::NotEnoughCoinAll();
            break;
        case ShopArmorList::Purchase::Bought:
            CoinViewController::UpdateUIAll(0, 0.6f);
            BuyComplete(ch);
            break;
        // Other results leave the screen open and unchanged, so the player can press again.
        default:
            break;
    }
}

void TrialCharacterGameCompleteController::buyDiamond() {
    const ShopArmorList::Armor& ch = character();
    switch (ch.buyWithDiamond()) {
        case ShopArmorList::Purchase::AlreadyOwned:
            GameSceneManager::playingScene();
            break;
        case ShopArmorList::Purchase::TooFew:
            DiamondController::NotEnoughDiamondAll();
            break;
        case ShopArmorList::Purchase::Bought:
            // The counter is refreshed before BuyComplete, which may leave the scene.
            DiamondController::UpdateUIAll(0, 0.6f);
            BuyComplete(ch);
            break;
        default:
            break;
    }
}

void TrialCharacterGameCompleteController::BuyVideoAds() {
    // The callback holds a Ref instead of the raw pointer, so it can tell whether the screen still
    // exists when the video's result arrives.
    eng::Ref<TrialCharacterGameCompleteController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self](bool watched) {
        // A screen gone with its scene meanwhile counts nothing.
        if (!watched || !self) return;
        const ShopArmorList::Armor& ch = character();
        switch (ch.addVideo()) {
            // A video that counts but does not yet complete the purchase only needs the watched
            // figure redrawn; the one that completes it takes the same way out as a paid purchase.
            case ShopArmorList::Purchase::Counted:
                self->UpdateUI();
                break;
            case ShopArmorList::Purchase::Bought:
                self->BuyComplete(ch);
                break;
            default:
                break;
        }
    });
}

void TrialCharacterGameCompleteController::BuyComplete(const ShopArmorList::Armor& property) {
    // Ownership is read back from the character rather than taken from the purchase result, so
    // play starts only if it really counts as bought.
    if (property.isHasBought()) GameSceneManager::playingScene();
}

void TrialCharacterGameCompleteController::close() {
    // Both flags are static and set before startMenu is called, so they already hold when the
    // start scene comes up.
    StartSceneController::showShopWeapon = false;
    StartSceneController::showShopArmor = true;
    GameSceneManager::startMenu();
}

}  // namespace game
