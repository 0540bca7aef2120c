/*
 * Offers one unowned character in a popup and carries out its purchase with coins, diamonds or
 * watched videos. The static functions choose the character, and open() makes the popup and hands
 * it over; start() then fills the window from that entry. The three button handlers leave the
 * payment to the catalogue entry and meet in BuyComplete() once it reports a purchase. A stored
 * count of asks holds back the affordable offer, and each popup opened here sets it back to 0.
 */
#include "game/meta/offers/BuyArmorNotificationController.hpp"

#include <limits>

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/offers/BuyArmorNotificationPref.hpp"
#include "game/meta/offers/CharacterPreview.hpp"
#include "game/meta/offers/OfferTexts.hpp"
#include "game/meta/offers/RandomNotOwnedArmor.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/DiamondController.hpp"
#include "game/meta/shop/ShopArmorItemController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

void setShown(const eng::Ref<eng::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

/// The dearest character not owned that the coins pay for, the later among equals; null for none.
const ShopArmorList::Armor* dearestAffordable() {
    const std::int64_t coins = GamePref::getCoin();
    const ShopArmorList::Armor* dearest = nullptr;
    // A price of 0 is skipped because such a character is not sold for coins. With 1000 coins and
    // prices of 800, 800 and 1200, the second 800 wins, since >= lets a later equal replace an
    // earlier one.
    for (const ShopArmorList::Armor* armor : RandomNotOwnedArmor::candidates())
        if (armor->price > 0 && armor->price <= coins && (!dearest || armor->price >= dearest->price))
            dearest = armor;
    return dearest;
}

BuyArmorNotificationController* open(const ShopArmorList::Armor& armor) {
    auto* offer = UniGOFunc::InstantiatePopupAdsSize<BuyArmorNotificationController>(
        BuyArmorNotificationController::resourceName);
    if (!offer) return nullptr;
    // start() leaves the window unfilled while Armor is null, so the entry is set as soon as the
    // popup exists.
    offer->Armor = &armor;
    // Reached only when the popup was made, so a failed creation keeps the asks counted so far.
    BuyArmorNotificationPref::SetArmorNotificationCount(0);
    return offer;
}

}  // namespace

BuyArmorNotificationController::BuyArmorNotificationController() {
    // The initialiser of a local static runs once, so the first popup registers the handlers and
    // later ones skip it.
    static const bool registered = [] {
        eng::Handlers::add("BuyCoin", &BuyArmorNotificationController::BuyCoin);
        eng::Handlers::add("BuyDiamond", &BuyArmorNotificationController::BuyDiamond);
        eng::Handlers::add("BuyVideoAds", &BuyArmorNotificationController::BuyVideoAds);
        return true;
    }();
    (void)registered;
}

void BuyArmorNotificationController::start() {
    if (!Armor) return;
    const ShopArmorList::Armor& a = *Armor;
    if (AnimationImage) CharacterPreview::place(a, *AnimationImage);
    const bool affordable = a.price > 0 && a.price <= GamePref::getCoin();
    if (TitleDescription)
        TitleDescription->setText(OfferTexts::titled(
            affordable ? "CharacterNotificationTitleEnough" : "CharacterNotificationTitle", a));
    if (HealthText) HealthText->setText(OfferTexts::health(a));
    if (SkillText) SkillText->setText(a.SkillDescription);
    if (CoinText) CoinText->setText(std::to_string(a.price));
    if (DiamondText) DiamondText->setText(std::to_string(a.DiamondPrice));
    if (VideoAdsText) VideoAdsText->setText(OfferTexts::videos(a));
    // The coin and diamond buttons exclude each other: a coin price of 0 hides the first and shows
    // the second. The video button depends on its own number and can stand beside either.
    setShown(CoinButton, a.price > 0);
    setShown(DiamondButton, a.price <= 0);
    setShown(VideoAdsButton, a.video != 0);
}

void BuyArmorNotificationController::onDisable() {
    eng::destroy(gameObject());
}

void BuyArmorNotificationController::BuyCoin() {
    if (BuyCompleted || !Armor) return;
    switch (Armor->buyWithCoin()) {
        case ShopArmorList::Purchase::TooFew:
            CoinViewController::NotEnoughCoinAll();
            break;
        case ShopArmorList::Purchase::Bought:
            BuyComplete();
            break;
        // AlreadyOwned, NotForSale and Failed end here, with the popup still open and BuyCompleted
        // still false.
        default:
            break;
    }
}

void BuyArmorNotificationController::BuyDiamond() {
    if (BuyCompleted || !Armor) return;
    switch (Armor->buyWithDiamond()) {
        case ShopArmorList::Purchase::TooFew:
            DiamondController::NotEnoughDiamondAll();
            break;
        case ShopArmorList::Purchase::Bought:
            // BuyComplete() refreshes the coin counters but not the diamond ones, so the diamonds
            // are refreshed here.
            DiamondController::UpdateUIAll(0, 0.6f);
            BuyComplete();
            break;
        default:
            break;
    }
}

void BuyArmorNotificationController::BuyVideoAds() {
    if (BuyCompleted || !Armor) return;
    // The callback holds a Ref instead of a bare this, so it can tell whether the popup still
    // exists when the video ends.
    eng::Ref<BuyArmorNotificationController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self](bool watched) {
        // A popup gone, or paid for meanwhile, counts nothing.
        if (!watched || !self || self->BuyCompleted) return;
        switch (self->Armor->addVideo()) {
            case ShopArmorList::Purchase::Counted:
                if (self->VideoAdsText) self->VideoAdsText->setText(OfferTexts::videos(*self->Armor));
                break;
            case ShopArmorList::Purchase::Bought:
                self->BuyComplete();
                break;
            default:
                break;
        }
    });
}

void BuyArmorNotificationController::BuyComplete() {
    // Set before the popup is told to hide, so a touch on another button while it closes cannot
    // pay a second time.
    BuyCompleted = true;
    CoinViewController::UpdateUIAll(0, 0.6f);
    ShopArmorItemController::UpdateUIAll();
    ShopCoinController::ItemBuySound();
    if (popup) popup->hide();
}

// Shares open() with the affordable offer, so showing a random character also restarts that
// offer's count.
BuyArmorNotificationController* BuyArmorNotificationController::ShowNotification() {
    const ShopArmorList::Armor* pick = RandomNotOwnedArmor::draw();
    return pick ? open(*pick) : nullptr;
}

bool BuyArmorNotificationController::IsNotificationAvailable() {
    return !RandomNotOwnedArmor::candidates().empty();
}

int BuyArmorNotificationController::GetNotificationLength() {
    return static_cast<int>(RandomNotOwnedArmor::candidates().size());
}

BuyArmorNotificationController* BuyArmorNotificationController::ShowEnoughCoinNotification() {
    const int asks = BuyArmorNotificationPref::GetArmorNotificationCount();
    // The ask is counted even when nothing is affordable, and the count stops at the largest int
    // instead of overflowing.
    BuyArmorNotificationPref::SetArmorNotificationCount(asks < std::numeric_limits<int>::max() ? asks + 1
                                                                                               : asks);
    const ShopArmorList::Armor* dearest = dearestAffordable();
    // From a count of 0 and a threshold of 5, asks one to four return null and the fifth may show.
    // If no character was affordable by then, the count stays at 5 or more and the first
    // affordable ask shows at once.
    if (!dearest || BuyArmorNotificationPref::GetArmorNotificationCount() < ShowNotificationCount)
        return nullptr;
    return open(*dearest);
}

// Leaves the ask count out, so ShowEnoughCoinNotification() can still return null after this gave
// true.
bool BuyArmorNotificationController::IsEnoughCoinNotificationAvailable() {
    return dearestAffordable() != nullptr;
}

}  // namespace game
