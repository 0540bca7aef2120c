/*
 * Logs and records each call. Start-up completes only when `poll` runs the task that `init`
 * queued, so `isInitialized` stays false until then, and activations and events are accepted
 * before it.
 */
#include "engine/services/LocalSocial.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"

namespace eng::services {

void LocalSocial::init(std::function<void()> done) {
    calls_.add("init");
    log::info("social stand-in: starting");
    pending_.post([this, done = std::move(done)] {
        // Set before `done`, so a callback that asks `isInitialized` gets true.
        initialized_ = true;
        log::info("social stand-in: ready");
        done();
    });
}

void LocalSocial::activateApp() {
    calls_.add("activateApp");
    log::info("social stand-in: application active");
}

void LocalSocial::logEvent(std::string_view name, double value, const nlohmann::json& parameters) {
    calls_.add("event", {{"name", name}, {"value", value}, {"parameters", parameters}});
    log::info(fmt::format("social stand-in: event {} {} {}", name, value, parameters.dump()));
}

}  // namespace eng::services
