#pragma once
// The frame-rate display of test builds, kept drawn above its siblings. Outside test builds it
// removes itself when created and leaves its text as the scene made it.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class FPSController : public eng::Cloneable<FPSController> {
public:
    /// Never set; kept for scenes that name it.
    static inline eng::Ref<FPSController> i;

    /// The text it writes ("FPS:60").
    eng::Ref<eng::Text> text;

    void awake() override;
    void update() override;

private:
    /// Every second of real time, moves its object to the end of its siblings.
    eng::Routine keepOnTop();
};

}  // namespace game
