#pragma once
// Shrinks the carousel's pages with their distance from the view's centre.
#include "game/foundation/ui/ScrollRectChildDistance.hpp"

namespace game {

class ScrollRectChildScale : public eng::Cloneable<ScrollRectChildScale, ScrollRectChildDistance> {
protected:
    /// Sets the page's local scale to the value on every axis.
    void apply(eng::GameObject& page, float value) override;
};

}  // namespace game
