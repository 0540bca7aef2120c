/*
 * Offers a character for one match in return for a rewarded video. ShowNotification() picks the
 * character, start() fills the window, and ButtonClicked() passes the index to the catalogue's
 * try-out slot once the video was watched. TrialCount lives in memory only, so the offer becomes
 * available again after a restart.
 */
#include "game/meta/offers/CharacterFreeTrialController.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/offers/CharacterPreview.hpp"
#include "game/meta/offers/OfferTexts.hpp"
#include "game/meta/offers/RandomNotOwnedArmor.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

CharacterFreeTrialController::CharacterFreeTrialController() {
    static const bool registered = [] {
        eng::Handlers::add("ButtonClicked", &CharacterFreeTrialController::ButtonClicked);
        return true;
    }();
    (void)registered;
}

void CharacterFreeTrialController::start() {
    if (!Armor) return;
    if (AnimationImage) CharacterPreview::place(*Armor, *AnimationImage);
    if (Title) Title->setText(OfferTexts::titled("CharacterFreeTrialTitle", *Armor));
    if (HealthText) HealthText->setText(OfferTexts::health(*Armor));
    if (SkillText) SkillText->setText(Armor->SkillDescription);
}

void CharacterFreeTrialController::onDisable() {
    eng::destroy(gameObject());
}

void CharacterFreeTrialController::ButtonClicked() {
    eng::Ref<CharacterFreeTrialController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self](bool watched) {
        // A popup gone meanwhile grants nothing.
        if (!watched || !self || !self->Armor) return;
        // Counted only after a fully watched video, so closing the popup or breaking off the video
        // leaves the offer available.
        ++TrialCount;
        ShopArmorList::setWeaponTrial(self->Armor->index);
        if (self->popup) self->popup->hide();
    });
}

CharacterFreeTrialController* CharacterFreeTrialController::ShowNotification() {
    auto* offer = UniGOFunc::InstantiatePopupAdsSize<CharacterFreeTrialController>(resourceName);
    if (!offer) return nullptr;
    const ShopArmorList::Armor* pick = RandomNotOwnedArmor::draw();
    // The draw gives null when every character is owned; the last catalogue entry then stands in,
    // so start() has something to show.
    offer->Armor = pick ? pick : &ShopArmorList::armors().back();
    return offer;
}

bool CharacterFreeTrialController::isNotificationAvailable() {
    return TrialCount <= 0 && !RandomNotOwnedArmor::candidates().empty();
}

// Gives 0 after a granted try-out, in step with isNotificationAvailable().
int CharacterFreeTrialController::getNotificationCount() {
    return TrialCount > 0 ? 0 : static_cast<int>(RandomNotOwnedArmor::candidates().size());
}

}  // namespace game
