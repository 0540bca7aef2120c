#pragma once
// The persistent runner that drains the main-thread queue once per frame.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ExecuteOnMainThreadController : public eng::Cloneable<ExecuteOnMainThreadController> {
public:
    /// The single runner (none until Init).
    static eng::Ref<ExecuteOnMainThreadController> i;
    /// Creates the runner on its own persistent object "ExecuteOnMainThread" when there is none.
    static void Init();

    void update() override;
};

}  // namespace game
