/*
 * Passes the event text unchanged to the analytics service's event log.
 */
#include "game/services/analytics/AnFunction.hpp"

#include "engine/services/Services.hpp"

namespace game {

void AnFunction::PushEvent(std::string_view content) {
    eng::services::analytics().logEvent(content);
}

}  // namespace game
