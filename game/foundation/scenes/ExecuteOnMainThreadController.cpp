/*
 * Drains the shared main-thread queue from a component's per-frame update; until Init has created
 * that component, nothing here takes work out of the queue.
 */
#include "game/foundation/scenes/ExecuteOnMainThreadController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

eng::Ref<ExecuteOnMainThreadController> ExecuteOnMainThreadController::i;

void ExecuteOnMainThreadController::Init() {
    // A second call keeps the existing runner, so the queue is not drained twice in a frame.
    if (i) return;
    eng::GameObject& o = eng::GameObject::create("ExecuteOnMainThread");
    i = o.add<ExecuteOnMainThreadController>();
    eng::keepAcrossLoads(o);
}

void ExecuteOnMainThreadController::update() { GlobalFunction::ExecuteOnMainThread().drain(); }

}  // namespace game
