/*
 * Starts a real-time wait whose callback raises the event first and then destroys the component,
 * if it still exists.
 */
#include "game/foundation/util/DelayCallback.hpp"

#include "engine/core/Objects.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

void DelayCallback::start() {
    eng::Ref<DelayCallback> self(this);
    startRoutine(UniGOFunc::delayRoutineRealtime(
        [self] {
            if (!self) return;
            self->onTimeFinished.raise();
            eng::destroy(self.get());
        },
        time));
}

}  // namespace game
