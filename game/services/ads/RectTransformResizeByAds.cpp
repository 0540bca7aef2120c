/*
 * Insets a panel on the banner's edge by the banner's height, converted from screen pixels to
 * canvas units. The inset is worked out at start, on later enabling and at each banner event, and
 * it depends on the banner's size, not on whether one is showing.
 */
#include "game/services/ads/RectTransformResizeByAds.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/services/ads/BannerAds.hpp"

namespace game {

RectTransformResizeByAds::RectTransformResizeByAds() {
    static const bool registered = [] {
        eng::Handlers::add("NonAds", &RectTransformResizeByAds::NonAds);
        return true;
    }();
    (void)registered;
}

void RectTransformResizeByAds::awake() {
    BannerAds::OnVisiblilityChange().addListener(*this, [self = eng::Ref<RectTransformResizeByAds>(this)] {
        if (self) self->UpdateView();
    });
}

void RectTransformResizeByAds::start() { UpdateView(); }

void RectTransformResizeByAds::onEnable() {
    // The first enabling comes before start, which updates the view itself.
    if (started()) UpdateView();
}

void RectTransformResizeByAds::UpdateView() { ShowAds(); }

void RectTransformResizeByAds::ShowAds() {
    eng::RectTransform* rt = gameObject().rectTransform();
    eng::Canvas* canvas = gameObject().inAncestors<eng::Canvas>();
    eng::RectTransform* canvasRect = canvas ? canvas->gameObject().rectTransform() : nullptr;
    if (!rt || !canvasRect) return;
    // A panel starts before the first layout pass has sized its screen canvas: size it now, so the
    // first inset is already the right one.
    canvas->fitToView();
    // A float, so the division below keeps its fraction. A 150-pixel banner on a 1920-pixel screen
    // with a canvas 1280 units tall takes 100 units; a freeSize of 20 leaves an inset of 80, and
    // one above 100 gives 0.
    float screen = static_cast<float>(eng::Screen::height());
    float inset = screen > 0
                      ? std::max(canvasRect->size().y * (BannerAds::GetSmartBannerPixelHeight() / screen) - freeSize, 0.0f)
                      : 0.0f;
    if (BannerAds::GetBannerPostion() == BannerAds::BannerPosition::Bottom)
        rt->setOffsetMin({rt->offsetMin().x, inset});
    else
        rt->setOffsetMax({rt->offsetMax().x, -inset});
}

// Clears both edges, whichever one the banner uses; the next UpdateView puts the inset back.
void RectTransformResizeByAds::NonAds() {
    eng::RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    rt->setOffsetMin({rt->offsetMin().x, 0});
    rt->setOffsetMax({rt->offsetMax().x, 0});
}

}  // namespace game
