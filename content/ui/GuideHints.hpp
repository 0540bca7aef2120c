#pragma once
// The lessons' moving hints, drawn over the game and taking no pointer: a hand that taps a spot, a
// hand that drags the bow's pull, a bouncing arrow, and the dark banner that says what to do.
#include <string_view>

#include "content/ui/UiKit.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace content::ui {

/// A hand tapping the point `tip` of `parent` (anchored at its centre) again and again, a ripple
/// spreading from each tap.
eng::GameObject& tapHint(eng::GameObject& parent, eng::Vec2 tip);
/// A hand pressing at `from` and pulling back by `pull`, the pull drawn as a line behind it, then
/// letting go: the bow's drag, shown.
eng::GameObject& dragHint(eng::GameObject& parent, eng::Vec2 from, eng::Vec2 pull);
/// An arrow at `place` bobbing along its length; `pointsDown` turns it over.
eng::GameObject& bounceArrow(eng::GameObject& parent, const Place& place, bool pointsDown);
/// The "Window" of a lesson view: a dark rounded banner with a title and a line under it, and an
/// optional picture at its left.
eng::GameObject& guideBanner(eng::GameObject& parent, std::string_view titleID, std::string_view bodyID,
                             std::string_view picture, const Place& place);
/// Makes every picture and text below `root` let pointers through to what lies under them.
void passPointers(eng::GameObject& root);

}  // namespace content::ui
