#pragma once
// A row of the shop's items tab that grants a package of items for a rewarded video.
#include "engine/core/Component.hpp"

namespace game {

class VideoAdsShopPackageItemController : public eng::Cloneable<VideoAdsShopPackageItemController> {
public:
    /// Health items the package grants.
    int RewardHealth = 0;
    /// Super-arrow (power-shot) items it grants.
    int RewardPower = 0;
    /// Shield items it grants.
    int RewardShield = 0;

    VideoAdsShopPackageItemController();
    /// Handler "ButtonClicked": a rewarded video; watched to the end, it grants the package in one commit
    /// and every stock on screen shows it.
    void ButtonClicked();

private:
    /// Adds the package to the stocks; false (and nothing added) when the store refused.
    bool grant() const;
};

}  // namespace game
