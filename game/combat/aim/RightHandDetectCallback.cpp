/*
 * Consults the saved hand setting on awake, then removes just this component, not its object.
 */
#include "game/combat/aim/RightHandDetectCallback.hpp"

#include "engine/core/Objects.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

void RightHandDetectCallback::awake() {
    if (!GamePref::isLeftHand()) onRightHand.raise();
    eng::destroy(this);
}

}  // namespace game
