/*
 * Reports a press on this dot to the nearest AnchorPanelController at or above it, using the
 * sibling index the dot has at that moment.
 */
#include "game/foundation/ui/AnchorViewTileButton.hpp"

#include "engine/core/GameObject.hpp"
#include "game/foundation/util/FuncGO.hpp"

namespace game {

void AnchorViewTileButton::start() {
    // With no row found, presses do nothing.
    anchorPanel_ = gameObject().selfOrAncestors<AnchorPanelController>();
    eng::Ref<AnchorViewTileButton> self(this);
    FuncGO::addEventTrigger(transform(), eng::PointerKind::Down, [self] {
        if (self) self->buttonTouched();
    });
}

void AnchorViewTileButton::buttonTouched() {
    if (AnchorPanelController* row = anchorPanel_.get()) row->affectActiveID(gameObject().siblingIndex());
}

}  // namespace game
