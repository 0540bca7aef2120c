#pragma once
// The stage map of the start screen: a window of twenty pages of ten stage buttons on a carousel,
// with arrows and a dot per page, over one background per ten levels that cross-fade as the pages
// turn. It opens on the page of the level last played.
#include "engine/core/GameObject.hpp"
#include "game/foundation/ui/Popup.hpp"

namespace content {

/// Pages of the map and stages on each.
inline constexpr int kStagePages = 20;
inline constexpr int kStagesPerPage = 10;

/// Builds the closed map under the popup canvas's banner-safe panel; `show` opens it.
game::Popup& stageMap(eng::GameObject& safe);

}  // namespace content
