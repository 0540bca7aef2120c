/*
 * Ties the services' lifetime to an engine system: construction installs, input polls, shutdown
 * drops.
 */
#include "engine/services/ServicesSystem.hpp"

namespace eng::services {

ServicesSystem::ServicesSystem(ServiceSet set) { install(std::move(set)); }

void ServicesSystem::onInput() { poll(); }

void ServicesSystem::onShutdown() { uninstall(); }

}  // namespace eng::services
