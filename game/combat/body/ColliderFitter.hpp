#pragma once
// What the three collider fitters share: the collider of their kind on the rect, refitted whenever
// the rect's size changes.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/DimensionsChangedHandler.hpp"

namespace game {

template <class Derived, class ColliderT>
class ColliderFitter : public eng::Cloneable<Derived>, public eng::DimensionsChangedHandler {
public:
    /// Refits the collider to the rect (nothing while either is missing).
    void updateSize() {
        ColliderT* collider = collider_.get();
        eng::RectTransform* rect = this->gameObject().rectTransform();
        if (collider && rect) static_cast<Derived&>(*this).fit(*collider, rect->rect());
    }
    void awake() override {
        ColliderT* c = this->gameObject().template get<ColliderT>();
        collider_ = c ? c : &this->gameObject().template add<ColliderT>();
        updateSize();
    }
    void onDimensionsChanged() override { updateSize(); }

private:
    eng::Ref<ColliderT> collider_;
};

}  // namespace game
