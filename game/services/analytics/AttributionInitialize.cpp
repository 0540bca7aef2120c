#include "game/services/analytics/AttributionInitialize.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RunState.hpp"
#include "game/services/analytics/AttributionController.hpp"
#include "game/services/facade/ServiceSettings.hpp"

namespace game {

namespace {
// Each run of the game starts its attribution.
[[maybe_unused]] const bool startPerRun = eng::resetEachRun(&AttributionInitialize::reset);
}  // namespace

void AttributionInitialize::awake() {
    if (initialized_) return;
    initialized_ = true;
    // The service reports to its receiver by this object's name.
    eng::keepAcrossLoads(eng::GameObject::create(std::string(ServiceSettings::attributionCallbackObject())));
    eng::GameObject& controller = eng::GameObject::create("Attribution");
    controller.add<AttributionController>();
    eng::keepAcrossLoads(controller);
}

}  // namespace game
