#pragma once
// The carousel widget in the game's look: a masked horizontal scroll view of pages that snap to the
// centre, arrows at both sides and a row of dots, one per page.
#include <string>

#include "content/ui/UiKit.hpp"
#include "game/foundation/ui/AnchorPanelController.hpp"
#include "game/foundation/ui/ScrollRectButtonController.hpp"

namespace content::ui {

/// What a screen needs of a carousel it built.
struct Carousel {
    eng::GameObject* view = nullptr;                         ///< the scroll view's object (the frame)
    eng::GameObject* content = nullptr;                      ///< the pages' parent
    game::ScrollRectButtonController* controller = nullptr;  ///< snaps, arrows and jumps
    game::AnchorPanelController* dots = nullptr;             ///< the dot row
    eng::Vec2 pageSize;                                      ///< every page's size
    float spacing = 0;                                       ///< the gap between pages
};

/// A carousel filling `place`, for pages of `pageSize` side by side `spacing` apart; the first page
/// starts centred. Add its pages with `carouselPage` before the scene wakes (the dot row counts
/// them then).
Carousel carousel(eng::GameObject& parent, std::string name, const Place& place, eng::Vec2 pageSize,
                  float spacing);
/// Adds a page after the last one: a panel with a "Title" holding its title text. Returns the page.
eng::GameObject& carouselPage(Carousel& carousel, std::string name, std::string title, eng::Color color);

}  // namespace content::ui
