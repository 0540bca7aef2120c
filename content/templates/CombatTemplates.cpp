/*
 * Chains seven registration functions, three of them from sibling headers, so that one call to
 * registerCombatTemplates makes the templates of a fight available.
 */
#include "content/templates/CombatTemplates.hpp"

#include "content/templates/ArenaTemplates.hpp"
#include "content/templates/ExplosionTemplates.hpp"
#include "content/templates/SkillTemplates.hpp"

namespace content {

void registerCombatTemplates() {
    registerProjectileTemplates();
    registerBodyTemplates();
    registerEffectTemplates();
    registerAppearanceToolTemplates();
    registerArenaTemplates();
    registerExplosionTemplates();
    registerSkillTemplates();
}

}  // namespace content
