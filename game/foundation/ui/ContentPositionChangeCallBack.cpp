#include "game/foundation/ui/ContentPositionChangeCallBack.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void ContentPositionChangeCallBack::lateUpdate() {
    eng::Vec3 p = transform().position();
    // NaN differs from everything, so the first frame always reports.
    if (p.x == lastPosition.x && p.y == lastPosition.y && p.z == lastPosition.z) return;
    lastPosition = p;
    onChange.raise(this);
}

}  // namespace game
