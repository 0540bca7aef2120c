#include "game/services/analytics/AttributionInitialize.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/services/analytics/AttributionController.hpp"
#include "game/services/facade/ServiceSettings.hpp"

namespace game {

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
