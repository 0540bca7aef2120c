#pragma once
// Placed in the early scenes: starts analytics once per process.
#include "engine/core/Component.hpp"

namespace game {

class AnalysticInitialize : public eng::Cloneable<AnalysticInitialize> {
public:
    /// Creates the persistent analytics object unless it exists.
    void start() override;
};

}  // namespace game
