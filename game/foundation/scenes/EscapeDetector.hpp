#pragma once
// The back-key handler stack: of the enabled detectors, only the one with the highest invokeOrder
// (the latest enabled among equals) answers a press, and each press is answered once.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class EscapeDetector : public eng::Cloneable<EscapeDetector> {
public:
    /// Higher answers first.
    int invokeOrder = 0;
    /// Raised when this detector answers a back press.
    eng::Event<> onEscape;

    /// The enabled detectors, sorted by invokeOrder ascending (stable: later enabled last).
    static const std::vector<eng::Ref<EscapeDetector>>& escapers();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    void leave();
};

}  // namespace game
