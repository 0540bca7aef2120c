#pragma once
// A set of teleport stations: each child of the controller becomes one station.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class TeleStation;

class TeleportController : public eng::Cloneable<TeleportController> {
public:
    /// The stations, one per child, in child order.
    std::vector<eng::Ref<TeleStation>> stations;

    void start() override;
};

}  // namespace game
