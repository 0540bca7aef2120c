#pragma once
// A screen holding one carousel of eight pages, to try the widget by hand and in tests.
#include "engine/core/Scene.hpp"

namespace content {

/// The scene's name and build index.
inline constexpr const char* kCarouselDemo = "CarouselDemo";
inline constexpr int kCarouselDemoIndex = 21;
/// The demo carousel's object and its number of pages.
inline constexpr const char* kCarouselDemoView = "Carousel";
inline constexpr int kCarouselDemoPages = 8;

/// Builds the demo screen.
void buildCarouselDemo(eng::Scene&);

}  // namespace content
