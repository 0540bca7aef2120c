#pragma once
// The templates of the fight: projectiles and the fighter body.

namespace content {

/// Template names (ours; fighter templates reference them).
inline constexpr const char* kArrowTemplate = "Arrow";
inline constexpr const char* kStickmanBodyTemplate = "StickmanBody";

/// Registers the projectile and body templates.
void registerCombatTemplates();

/// Registers the projectile templates.
void registerProjectileTemplates();
/// Registers the fighter body and its reference body "JointedStickman".
void registerBodyTemplates();

}  // namespace content
