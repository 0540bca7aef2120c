/*
 * Puts the four service start-up components on one newly created object, so that a scene's builder
 * sets them all up with a single call, as `buildStartScene` does.
 */
#include "content/scenes/ServicesObject.hpp"

#include "engine/core/GameObject.hpp"
#include "game/services/ads/MobileAdsInitialize.hpp"
#include "game/services/analytics/AnalysticInitialize.hpp"
#include "game/services/analytics/AttributionInitialize.hpp"
#include "game/services/analytics/SocialInitialize.hpp"

namespace content {

void services() {
    eng::GameObject& o = eng::GameObject::create("Services");
    o.add<game::MobileAdsInitialize>();
    o.add<game::AnalysticInitialize>();
    o.add<game::AttributionInitialize>();
    o.add<game::SocialInitialize>();
}

}  // namespace content
