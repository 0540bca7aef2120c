#pragma once
// The UI's frame hooks: pointer events before `update` (phase 6), the layout pass (phase 11).
#include "engine/core/System.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutPass.hpp"

namespace eng {

class UISystem : public System {
public:
    /// The pointer event dispatcher (its drag threshold is a setting of the game).
    EventSystem& events() { return events_; }

    void onPointerEvents() override { events_.process(); }
    void onLayout() override { layout_.run(); }
    void onShutdown() override;

private:
    EventSystem events_;
    LayoutPass layout_;
};

}  // namespace eng
