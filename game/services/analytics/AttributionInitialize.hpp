#pragma once
// Placed in the early scenes: creates the attribution service's two persistent objects once per
// process.
#include "engine/core/Component.hpp"

namespace game {

class AttributionInitialize : public eng::Cloneable<AttributionInitialize> {
public:
    /// Creates the objects unless an earlier copy did.
    void awake() override;
    /// Whether the objects were created.
    static bool Initialized() { return initialized_; }
    /// Back to a fresh process's state (tests).
    static void reset() { initialized_ = false; }

private:
    static inline bool initialized_ = false;
};

}  // namespace game
