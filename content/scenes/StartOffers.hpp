#pragma once
// The start screen's offers: the rotation that opens one offer a visit, and the first-play bonus's
// badge over the clock of the next day's bonus.
#include "content/ui/UiKit.hpp"
#include "engine/core/GameObject.hpp"

namespace content {

/// The object that opens the visit's offer when the screen starts.
void notificationChecker(eng::GameObject& parent);

/// The bonus badge ("+200" on gold) at `place`, drawn over the clock of the time left until local
/// midnight: once today's bonus is paid the badge goes and the clock shows when the next one comes.
void firstPlayBonus(eng::GameObject& parent, const ui::Place& place);

}  // namespace content
