/*
 * Draws the local ad service's banner as a strip in a layer of its own. The objects are built once
 * and start hidden; from then on each late update reads visibility, height and position from the
 * service and adjusts the layer to match, so nothing has to notify the strip. A click goes back to
 * the service as a tap.
 */
#include "engine/services/BannerStrip.hpp"

#include <algorithm>

#include "engine/core/RectTransform.hpp"
#include "engine/services/AdLook.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Image.hpp"

namespace eng::services {
namespace {
using namespace ad_look;

LocalAds* standIn() {
    // Null when the ads service is another implementation; the strip then stays hidden and ignores
    // clicks.
    return dynamic_cast<LocalAds*>(&ads());
}

// Writes only on change: each write marks the subtree moved.
void place(RectTransform& rt, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta) {
    if (rt.anchorMin() != anchorMin || rt.anchorMax() != anchorMax) rt.setAnchors(anchorMin, anchorMax);
    if (rt.pivot() != pivot) rt.setPivot(pivot);
    if (rt.anchoredPosition() != Vec2{}) rt.setAnchoredPosition({});
    if (rt.sizeDelta() != sizeDelta) rt.setSizeDelta(sizeDelta);
}
}  // namespace

BannerStrip& BannerStrip::create() {
    // One unit per pixel: the banner's height is given in pixels.
    GameObject& layer = makeLayer("AdBanner", kBannerOrder, false);
    // Sits on the layer's parent, because the layer is switched off while no banner shows and the
    // component's own object must stay active to switch it on again.
    auto& strip = layer.parent()->add<BannerStrip>();
    strip.layer_ = layer;

    GameObject& bar = layer.addChild("Bar", true);
    bar.add<Image>().setColor(kBannerFill);
    strip.bar_ = bar;
    // A hairline towards the game; placed on the bar's inner edge by lateUpdate.
    GameObject& edge = bar.addChild("Edge", true);
    edge.add<Image>().setColor(kBannerEdge);
    strip.edge_ = edge;
    GameObject& content = bar.addChild("Content", true);
    stretch(content);
    GameObject& badge = content.addChild("Badge", true);
    place(*badge.rectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {44, 26});
    // Must follow place, which resets the anchored position to zero.
    badge.rectTransform()->setAnchoredPosition({16, 0});
    auto& mark = badge.add<Image>();
    mark.setSprite(rounded(6));
    mark.setType(ImageType::Sliced);
    mark.setColor(kBadge);
    label(badge, "Text", {}, {44, 26}, "<b>Ad</b>", 18, kInk, TextAnchor::MiddleCenter);
    strip.caption_ = label(content, "Caption", {}, {600, 40}, "Stand-in banner \u00B7 tap to open", 20,
                           kBannerText, TextAnchor::MiddleCenter);

    // Hidden until lateUpdate finds a visible banner with a height.
    layer.setActive(false);
    return strip;
}

void BannerStrip::lateUpdate() {
    GameObject* layer = layer_.get();
    if (!layer || !bar_ || !edge_ || !caption_) return;
    LocalAds* ads = standIn();
    const int height = ads ? ads->bannerHeight() : 0;
    const bool shown = ads && ads->bannerVisible() && height > 0;
    if (layer->activeSelf() != shown) layer->setActive(shown);
    // A hidden bar keeps its old placement; when it shows again, the lines below correct it in the
    // same call.
    if (!shown) return;

    const bool top = ads->bannerPosition() == BannerPosition::Top;
    const float edge = top ? 1.0f : 0.0f;
    const float h = static_cast<float>(height);
    // At the top, edge is 1: anchors and pivot lie on the screen's upper side and the bar hangs
    // down by h. The hairline then gets 1 - 1 = 0, the bar's lower side.
    place(*bar_->rectTransform(), {0, edge}, {1, edge}, {0.5f, edge}, {0, h});
    // The hairline lies along the side that faces the game.
    place(*edge_->rectTransform(), {0, 1 - edge}, {1, 1 - edge}, {0.5f, 1 - edge}, {0, 1});
    // Keeps the caption inside low banners: a height of 32 gives 14.4, while 50 would give 22.5
    // and is capped at 20.
    caption_->setFontSize(std::min(20.0f, h * 0.45f));
}

void BannerStrip::onPointerClick(const PointerEventData&) {
    if (LocalAds* ads = standIn()) ads->tapBanner();
}

}  // namespace eng::services
