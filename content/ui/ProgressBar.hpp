#pragma once
// Progress bars: a track and a fill over it, drawn from one picture with round ends.
#include "content/ui/UiKit.hpp"

namespace content::ui {

/// Registers a bar picture of `size` canvas units with round ends and a light upper edge, drawn at
/// twice the size so that its ends stay round on screen.
void registerBarSprite(const char* name, eng::Vec2 size);
/// The bar's track ("Track") and its fill over it ("Top"), both the bar's picture; returns the fill.
eng::Image& progressBar(eng::GameObject& parent, const char* sprite, eng::Color track, eng::Color fill,
                        const Place& place);

}  // namespace content::ui
