#pragma once
// The skill reload dial of a match screen: a dark chip whose ring fills as the player's skill
// reloads, a bolt in its middle. It shows only once a player with a skill has announced itself.
#include "content/ui/UiKit.hpp"
#include "game/combat/skills/StickmanSkillViewController.hpp"

namespace content::ui {

/// The dial under `hud` at `place`.
game::StickmanSkillViewController& skillIndicator(eng::GameObject& hud, const Place& place);

}  // namespace content::ui
