/*
 * Writes each analytics call to the shared call record and sends nothing anywhere. Only `start`
 * has an answer: its callback is queued and hears success when `poll` next runs the queue, never
 * inside `start` itself.
 */
#include "engine/services/LocalAnalytics.hpp"

namespace eng::services {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataDir) : StandIn(recordFile(dataDir, kFileName)) {}

void LocalAnalytics::start(StartCallback done) {
    calls_.add("start");
    pending_.post([done = std::move(done)] { done(true, "available"); });
}

void LocalAnalytics::setCollectionEnabled(bool enabled) { calls_.add("collection", {{"enabled", enabled}}); }

void LocalAnalytics::setUserProperty(std::string_view name, std::string_view value) {
    calls_.add("userProperty", {{"name", name}, {"value", value}});
}

void LocalAnalytics::setUserId(std::string_view id) { calls_.add("userId", {{"id", id}}); }

void LocalAnalytics::logEvent(std::string_view text) { calls_.add("event", {{"text", text}}); }

}  // namespace eng::services
