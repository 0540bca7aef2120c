/*
 * Looks up a named child, attaches the action to its button and hands back a handle that can later
 * be shown or hidden.
 */
#include "game/foundation/scenes/SwitchButtons.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"

namespace game {

eng::Ref<eng::GameObject> SwitchButtons::bindChild(eng::Component& owner, std::string_view name,
                                                   std::function<void()> action) {
    eng::GameObject* child = owner.gameObject().child(name);
    if (!child) {
        eng::log::error(fmt::format("{}: no child \"{}\"", owner.describe(), name));
        return {};
    }
    eng::Button* button = child->get<eng::Button>();
    if (!button) button = child->getInChildren<eng::Button>(true);
    // A child without a button is still returned: it can be shown and hidden, but a click does
    // nothing.
    if (button) button->onClick.addListener(owner, std::move(action));
    return eng::Ref<eng::GameObject>(child);
}

void SwitchButtons::show(const eng::Ref<eng::GameObject>& object, bool visible) {
    // An empty handle is ignored, so the result of a failed bindChild can be passed in unchecked.
    if (object) object->setActive(visible);
}

}  // namespace game
