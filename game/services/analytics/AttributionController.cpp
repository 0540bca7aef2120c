/*
 * Takes the developer key from the settings at construction and gives it to the attribution
 * service at start.
 */
#include "game/services/analytics/AttributionController.hpp"

#include "engine/core/App.hpp"
#include "engine/services/Services.hpp"
#include "game/services/facade/ServiceSettings.hpp"

namespace game {

AttributionController::AttributionController() : attribution_DEV_KEY(ServiceSettings::attributionDevKey()) {}

void AttributionController::awake() {
    i = eng::Ref<AttributionController>(this);
}

void AttributionController::start() {
    eng::App::setRunInBackground(true);
    auto& attribution = eng::services::attribution();
    // Key and application id are set before the service starts, so its start already has both.
    attribution.setDeveloperKey(attribution_DEV_KEY);
    attribution.setAppId(ServiceSettings::applicationId());
    attribution.start([] {});
}

}  // namespace game
