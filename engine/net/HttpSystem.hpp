#pragma once
// Plugs HTTP into the frame: requests move on at the input phase and end at shutdown.
#include "engine/core/System.hpp"

namespace eng::net {

class HttpSystem : public System {
public:
    /// Hands finished requests over (eng::net::poll).
    void onInput() override;
    /// Ends what is still in flight (eng::net::shutdown).
    void onShutdown() override;
};

}  // namespace eng::net
