#pragma once
// One dot of the carousel's dot row: pressing it brings its page to the centre.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/foundation/ui/AnchorPanelController.hpp"

namespace game {

class AnchorViewTileButton : public eng::Cloneable<AnchorViewTileButton> {
public:
    /// Finds the row and listens for presses on this dot.
    void start() override;
    /// Tells the row this dot's index.
    void buttonTouched();

private:
    eng::Ref<AnchorPanelController> anchorPanel_;
};

}  // namespace game
