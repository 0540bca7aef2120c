#pragma once
// The scene pieces of aiming: a player's drag area with its pointers and line, and the row of
// trajectory dots that hangs on a bow.
#include <vector>

#include "content/ui/UiKit.hpp"
#include "engine/core/GameObject.hpp"
#include "game/combat/aim/BowGuideController.hpp"
#include "game/combat/aim/DragConsoleController.hpp"

namespace content {

/// Sprite names of the aiming pieces.
namespace sprite {
inline constexpr const char* aimDot = "aim.dot";          ///< a soft white dot with a dark rim
inline constexpr const char* aimPointer = "aim.pointer";  ///< a white ring around a small disc
}  // namespace sprite

/// The player's recommended pulls by screen shape (tuned so the guided shot reaches the first enemy).
std::vector<game::GuideVector> playerGuideVectors();

/// A drag area under a fighter's placeholder, centred at `centre` of it and `size` canvas units large:
/// local scale 10 (the pull limits of 20 and 25 local units are 200 and 250 canvas units), an
/// invisible pointer target and the hidden children "Pointer-Start", "Pointer-End" and "Line".
game::DragConsoleController& dragArea(eng::GameObject& placeholder, eng::Vec2 centre, eng::Vec2 size);

/// The trajectory preview "Guide" under a bow (inactive until a drag shows it), with its inactive
/// dot "Dot".
game::BowGuideController& bowGuide(eng::GameObject& bow);

/// Registers the aiming sprites.
void registerAimSprites();

}  // namespace content
