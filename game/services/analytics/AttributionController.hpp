#pragma once
// Starts the attribution service with the game's developer key and application id.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class AttributionController : public eng::Cloneable<AttributionController> {
public:
    /// The live controller.
    static inline eng::Ref<AttributionController> i;
    /// The service's developer key: a secret, never logged or stored.
    std::string attribution_DEV_KEY;

    AttributionController();
    void awake() override;
    /// Keeps the game running in the background, then starts the service.
    void start() override;
};

}  // namespace game
