#pragma once
// The banner-safe panel: a full-size panel inset by the banner's height, whether or not a banner
// shows, so popups and the aim area stay clear of it.
#include "engine/core/Component.hpp"

namespace game {

class RectTransformResizeByAds : public eng::Cloneable<RectTransformResizeByAds> {
public:
    /// Canvas units taken off the inset.
    float freeSize = 0;

    RectTransformResizeByAds();
    void awake() override;
    void start() override;
    void onEnable() override;
    /// Applies the inset.
    void UpdateView();
    /// Insets the panel's banner edge by the banner height in canvas units.
    void ShowAds();
    /// Handler "NonAds": no inset at either edge.
    void NonAds();
};

}  // namespace game
