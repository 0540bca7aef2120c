#pragma once
// Starts the advertising service and its banner, once per process, from whichever early scene's copy
// wakes first; the component removes itself once it has done so.
#include "engine/core/Component.hpp"

namespace game {

class MobileAdsInitialize : public eng::Cloneable<MobileAdsInitialize> {
public:
    /// Calls init, then removes itself from its object.
    void awake() override;
    /// Starts the service with the application's advertising id and creates the banner; later calls
    /// do nothing more than log.
    static void init();
    /// Whether the service was started.
    static bool initialized() { return initialized_; }
    /// Back to a fresh process's state (tests).
    static void reset() { initialized_ = false; }

private:
    static inline bool initialized_ = false;
};

}  // namespace game
