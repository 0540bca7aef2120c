/*
 * Puts an EscapeDetector with its order on a window; backKey also binds a handler to it, while
 * holdBackKey binds none, so a press runs nothing.
 */
#include "content/ui/BackKey.hpp"

#include "content/ui/UiKit.hpp"
#include "game/foundation/scenes/EscapeDetector.hpp"

namespace content::ui {

void backKey(eng::GameObject& window, int order, eng::Component& target, std::string handler) {
    auto& detector = window.add<game::EscapeDetector>();
    detector.invokeOrder = order;
    bind(detector.onEscape, target, std::move(handler));
}

void holdBackKey(eng::GameObject& window, int order) {
    window.add<game::EscapeDetector>().invokeOrder = order;
}

}  // namespace content::ui
