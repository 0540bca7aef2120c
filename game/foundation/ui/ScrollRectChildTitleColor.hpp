#pragma once
// Fades the carousel's page titles with their distance from the view's centre.
#include "game/foundation/ui/ScrollRectChildDistance.hpp"

namespace game {

/// The title is the first text below each page's child "Title"; a page without one is left alone.
class ScrollRectChildTitleColor : public eng::Cloneable<ScrollRectChildTitleColor, ScrollRectChildDistance> {
protected:
    /// Sets the title's alpha to the value, keeping its colour.
    void apply(eng::GameObject& page, float value) override;
};

}  // namespace game
