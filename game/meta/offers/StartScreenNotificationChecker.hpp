#pragma once
// Runs the start screen's offer rotation on arrival, at most once every 30 seconds of real time.
#include "engine/core/Component.hpp"

namespace game {

class StartScreenNotificationChecker : public eng::Cloneable<StartScreenNotificationChecker> {
public:
    /// Real seconds that must have passed since the last rotation before another runs.
    static constexpr float notificationInterval = 30;

    void start() override;
};

}  // namespace game
