/*
 * Recomputes a value for each page when the scroll view reports movement or a page's relay reports
 * a new size. valueChanged measures the page's distance from the view's centre, getScale maps it
 * to a value, and the subclass's apply shows it. Start itself applies nothing, so pages keep their
 * look until the first event.
 */
#include "game/foundation/ui/ScrollRectChildDistance.hpp"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "game/foundation/ui/ContentDimensionChangeCallBack.hpp"

namespace game {

void ScrollRectChildDistance::start() {
    eng::ScrollRect* view = gameObject().get<eng::ScrollRect>();
    scrollRect_ = view;
    rectTransform_ = gameObject().rectTransform();
    if (!view) return;
    eng::Ref<ScrollRectChildDistance> self(this);
    view->onValueChanged.addListener(*this, [self](eng::Vec2) {
        if (self) self->valueChanged();
    });
    eng::RectTransform* content = view->content().get();
    if (!content) return;
    for (const auto& page : content->gameObject().children())
        page->add<ContentDimensionChangeCallBack>().onChange.addListener(*this, [self] {
            if (self) self->valueChanged();
        });
}

void ScrollRectChildDistance::valueChanged() {
    eng::ScrollRect* view = scrollRect_.get();
    eng::RectTransform* own = rectTransform_.get();
    eng::RectTransform* content = view ? view->content().get() : nullptr;
    if (!own || !content) return;
    float m = getMid(*own).x;
    // lossyScale brings the half width into world units, matching the centres from getMid.
    float half = own->lossyScale().x * own->rect().width * 0.5f;
    for (const auto& page : content->gameObject().children())
        if (eng::RectTransform* rect = page->rectTransform())
            apply(*page, getScale(m - getMid(*rect).x, half));
}

float ScrollRectChildDistance::getScale(float distanceX, float halfwidth) const {
    float d = std::abs(distanceX);
    // A view of no width has every page off centre but the one exactly on it.
    float a = halfwidth > 0 ? d / halfwidth : (d > 0 ? std::numeric_limits<float>::infinity() : 0.0f);
    if (a <= startScale) return scaleFrom_;
    if (a >= endScale) return scaleTo;
    // With the default settings and a half width of 400, a distance of 300 gives 1 + 100 / 200 *
    // (0.5 - 1) = 0.75. Equal startScale and endScale never reach this division, because the two
    // tests above then cover every distance.
    return scaleFrom_ +
           (d - startScale * halfwidth) / ((endScale - startScale) * halfwidth) * (scaleTo - scaleFrom_);
}

}  // namespace game
