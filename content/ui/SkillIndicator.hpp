#pragma once
// The skill reload dial of a match screen: a dark chip whose ring fills as the player's skill
// reloads, a bolt in its middle. It shows only once a player with a skill has announced itself.
#include "content/ui/UiKit.hpp"
#include "game/combat/skills/StickmanSkillViewController.hpp"

namespace content::ui {

/// The dial under `hud` at `place`.
game::StickmanSkillViewController& skillIndicator(eng::GameObject& hud, const Place& place);
/// The dial where every match screen has it: at the upper left, in the pause button's column below
/// the item row, above the player's fighter.
game::StickmanSkillViewController& skillIndicator(eng::GameObject& hud);

}  // namespace content::ui
