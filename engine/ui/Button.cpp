/*
 * Keeps a held flag from pointer events and derives the target graphic's tint from it and the
 * interactable switch.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasWalk.hpp"

namespace eng {

void Button::awake() {
    if (!target_.isSet()) target_ = gameObject().get<Graphic>();
    refreshTint();
}

void Button::onDisable() {
    held_ = false;
    refreshTint();
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    refreshTint();
}

bool Button::isInteractable() const { return interactable_ && CanvasWalk::stateAt(gameObject()).interactable; }

void Button::refreshTint() {
    // Disabled wins over held. A canvas group above blocks presses but has no part in this choice.
    if (Graphic* g = target_.get()) g->setTint(!interactable_ ? disabled_ : (held_ ? pressed_ : normal_));
}

void Button::onPointerDown(const PointerEventData&) {
    if (!isInteractable()) return;
    held_ = true;
    refreshTint();
}

void Button::onPointerUp(const PointerEventData&) {
    // Clears without asking isInteractable, so a button switched off while held still lets go.
    held_ = false;
    refreshTint();
}

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) onClick.raise();
}

}  // namespace eng
