#pragma once
// Marks a piece of user interface that a test build shows or hides as a whole (the A key of the
// test switchboard). Outside test builds it removes itself when created.
#include "engine/core/Component.hpp"
#include "game/foundation/save/GameBooleanPreference.hpp"

namespace game {

class UIHideController : public eng::Cloneable<UIHideController> {
public:
    /// Whether the marked user interface shows ("ShowUI"; hidden until switched on).
    static inline const GameBooleanPreference isShowUI{"ShowUI", false};

    /// Applies the switch on every live marker.
    static void UpdateUIAll();
    /// Sets the opacity of the object's transparency group (added when missing) from the switch.
    void apply();

    void awake() override;
};

}  // namespace game
