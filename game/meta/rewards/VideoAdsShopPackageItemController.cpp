/*
 * Trades a watched rewarded video for a package of items. A click starts the video and returns;
 * the rest happens in its callback, which grants the package in one transaction and, once that is
 * committed, pushes the success events and refreshes the displays.
 */
#include "game/meta/rewards/VideoAdsShopPackageItemController.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/shop/ItemShopController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

VideoAdsShopPackageItemController::VideoAdsShopPackageItemController() {
    // The static's initialiser runs once per process, so later instances don't register the
    // handler again.
    static const bool registered = [] {
        eng::Handlers::add("ButtonClicked", &VideoAdsShopPackageItemController::ButtonClicked);
        return true;
    }();
    (void)registered;
}

bool VideoAdsShopPackageItemController::grant() const {
    // Opened before the adds, so that up to three stocks are saved together by the one commit.
    eng::PreferenceStore::Transaction package(eng::store());
    if (!package.active()) return false;
    if (RewardHealth > 0) ItemPref::addHealthItem(RewardHealth);
    if (RewardPower > 0) ItemPref::addSuperDamageItem(RewardPower);
    if (RewardShield > 0) ItemPref::addShieldItem(RewardShield);
    return package.commit();
}

void VideoAdsShopPackageItemController::ButtonClicked() {
    // The component may be destroyed while the video plays, so the callback holds a Ref, not
    // `this`.
    eng::Ref<VideoAdsShopPackageItemController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self](bool watched) {
        // A shop gone meanwhile grants nothing.
        if (!watched || !self || !self->grant()) return;
        if (self->RewardHealth > 0) GlobalFunction::PushEvent("Success Ads Health");
        if (self->RewardPower > 0) GlobalFunction::PushEvent("Success Ads Power");
        if (self->RewardShield > 0) GlobalFunction::PushEvent("Success Ads Shield");
        ItemPanelController::UpdateUIAll();
        // The shop's items tab shows the stocks too.
        for (ItemShopController* shop : eng::findAll<ItemShopController>(true)) shop->updateCoinUI();
    });
}

}  // namespace game
