#pragma once
// What the settings switches share: a named child button bound to an action, shown or hidden.
#include <functional>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class SwitchButtons {
public:
    /// Binds the click of the button on the direct child `name` (the child, or its first descendant
    /// of that name) to `action`, with `owner` as the listener's owner; returns the child, or none.
    static eng::Ref<eng::GameObject> bindChild(eng::Component& owner, std::string_view name, std::function<void()> action);
    /// Activates or deactivates the object when it is alive.
    static void show(const eng::Ref<eng::GameObject>& object, bool visible);
};

}  // namespace game
