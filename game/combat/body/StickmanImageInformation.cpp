/*
 * Requests the component's own destruction on awake; its object stays.
 */
#include "game/combat/body/StickmanImageInformation.hpp"

#include "engine/core/Objects.hpp"

namespace game {

void StickmanImageInformation::awake() {
    eng::destroy(this);
}

}  // namespace game
