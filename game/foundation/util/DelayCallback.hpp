#pragma once
// A scene-placed timer: when it starts it waits `time` real seconds, raises onTimeFinished, then
// removes itself (the component, not its object).
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace game {

class DelayCallback : public eng::Cloneable<DelayCallback> {
public:
    /// Real seconds to wait.
    float time = 1;
    /// Raised once the time is up.
    eng::Event<> onTimeFinished;

    void start() override;
};

}  // namespace game
