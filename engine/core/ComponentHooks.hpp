#pragma once
// Which of the base's do-nothing hooks a component's class replaces, so that the frame need not call
// the ones it leaves alone.
#include "engine/core/Component.hpp"

namespace eng::detail {

/// The hooks a class overrides, worked out once per class.
struct ComponentHooks {
    bool update = true;            ///< overrides update
    bool lateUpdate = true;        ///< overrides lateUpdate
    bool fixedUpdate = true;       ///< overrides fixedUpdate
    bool collisionEnter = true;    ///< overrides onCollisionEnter
    bool collisionStay = true;     ///< overrides onCollisionStay
    bool collisionExit = true;     ///< overrides onCollisionExit
    bool triggerEnter = true;      ///< overrides onTriggerEnter
    bool triggerStay = true;       ///< overrides onTriggerStay
    bool triggerExit = true;       ///< overrides onTriggerExit
};

/// The hooks the component's class overrides.
const ComponentHooks& hooksOf(const Component& c);

}  // namespace eng::detail
