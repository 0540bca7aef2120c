#pragma once
// The stage map's root: it holds the carousel of stage pages, which the page of the centred level
// turns to when the map opens.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/foundation/ui/ScrollRectButtonController.hpp"

namespace game {

class GameMap_LevelPanelController : public eng::Cloneable<GameMap_LevelPanelController> {
public:
    /// The carousel of pages.
    eng::Ref<ScrollRectButtonController> ButtonController;
};

}  // namespace game
