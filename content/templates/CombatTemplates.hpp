#pragma once
// The templates of the fight: projectiles, the fighter body and the fighter's cues.
#include "engine/core/Math.hpp"

namespace content {

/// Template names (ours; fighter templates reference them).
inline constexpr const char* kArrowTemplate = "Arrow";
inline constexpr const char* kStickmanBodyTemplate = "StickmanBody";

/// Registers the projectile and body templates.
void registerCombatTemplates();

/// Registers a plain projectile template: a dark shaft with its pivot at the tip.
void addProjectileTemplate(const char* name, eng::Vec2 size, float sharpness, float piercing, float destroyDelay,
                           float damage);
/// Registers the projectile templates.
void registerProjectileTemplates();
/// Registers the fighter body and its reference body "JointedStickman".
void registerBodyTemplates();
/// Registers the fighter's cues and effects: "HeadshotTip", "HealthUpAnimation", the blood sprays
/// "Blood" and "Blood2", the damage number "Blood Count" and the coin pick-up "CoinTake".
void registerEffectTemplates();
/// Registers the two forms of a body part's picture that the picture tool swaps.
void registerAppearanceToolTemplates();

}  // namespace content
