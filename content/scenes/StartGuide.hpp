#pragma once
// The start screen's lesson pieces: the first launch's hand tapping the play button, and the button
// that plays the match lessons again.
#include "content/ui/UiKit.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace content {

/// The guide pointing at `play` until it is first touched; made last, so it lies over the button.
void startGuide(eng::GameObject& hud, eng::Button& play);
/// The round "?" button that replays the match lessons.
eng::Button& lessonsButton(eng::GameObject& hud, const ui::Place& place);

}  // namespace content
