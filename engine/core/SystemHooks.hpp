#pragma once
// Which of a module's do-nothing frame hooks its class replaces, so that the frame calls only those.
#include <cstddef>

#include "engine/core/System.hpp"

namespace eng::detail {

/// The hooks a module can have in the frame, in phase order.
enum class SystemHook : std::size_t {
    Input,
    BeforeFixedUpdate,
    AfterFixedUpdate,
    PointerEvents,
    Tweens,
    Animation,
    Layout,
    Render,
    EndOfFrame,
    Count
};

/// Whether the module's class overrides that hook.
bool overrides(System& system, SystemHook hook);

}  // namespace eng::detail
