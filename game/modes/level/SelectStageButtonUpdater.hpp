#pragma once
// One slot of a stage page: it makes its stage button from the page's inactive template. A slot
// past the last level stays empty and hidden.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/modes/level/SelectStageButtonController.hpp"

namespace game {

class SelectStageButtonUpdater : public eng::Cloneable<SelectStageButtonUpdater> {
public:
    /// The level this slot shows.
    int LevelID = 0;
    /// The inactive stage button cloned into the slot.
    eng::Ref<SelectStageButtonController> StageButtonTemplate;
    /// The button made from it.
    eng::Ref<SelectStageButtonController> Button;

    void start() override;
};

}  // namespace game
