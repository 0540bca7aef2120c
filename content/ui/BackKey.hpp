#pragma once
// Who answers the back key: the open window on top. A window takes part by carrying a detector
// while it is open; higher orders answer first and, among equals, the window opened last.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace content::ui {

/// Back-key orders of the screens and the windows over them.
namespace backOrder {
inline constexpr int match = 0;    ///< the match itself: the back key pauses it
inline constexpr int menu = 1;     ///< the match's own panels (pause, revive offer, game over)
inline constexpr int window = 20;  ///< windows opened over any of them (the shop, questions)
}  // namespace backOrder

/// While `window` is open the back key runs `handler` of `target` and reaches nothing below it.
void backKey(eng::GameObject& window, int order, eng::Component& target, std::string handler);
/// While `window` is open the back key does nothing: a question that must be answered holds it.
void holdBackKey(eng::GameObject& window, int order);

}  // namespace content::ui
