#pragma once
// Plugs the outside services into the frame: installed with the engine, polled at the input
// phase, dropped at shutdown.
#include "engine/core/System.hpp"
#include "engine/services/Services.hpp"

namespace eng::services {

class ServicesSystem : public System {
public:
    /// Installs `set` as the services of the process (see install).
    explicit ServicesSystem(ServiceSet set);

    /// Polls every service: callbacks and video results reach the game here.
    void onInput() override;
    /// Drops the services and stops their threads.
    void onShutdown() override;
};

}  // namespace eng::services
