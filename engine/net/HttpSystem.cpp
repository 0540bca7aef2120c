/*
 * Both hooks only forward to the namespace's free functions.
 */
#include "engine/net/HttpSystem.hpp"

#include "engine/net/Http.hpp"

namespace eng::net {

void HttpSystem::onInput() { poll(); }

void HttpSystem::onShutdown() { shutdown(); }

}  // namespace eng::net
