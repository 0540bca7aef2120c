#pragma once
// One station of a teleport set, on a child of its controller.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class TeleportController;

class TeleStation : public eng::Cloneable<TeleStation> {
public:
    /// The set this station belongs to (the controller on its parent).
    eng::Ref<TeleportController> teleport;

    void awake() override;
};

}  // namespace game
