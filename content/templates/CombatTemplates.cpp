#include "content/templates/CombatTemplates.hpp"

#include "content/templates/ArenaTemplates.hpp"

namespace content {

void registerCombatTemplates() {
    registerProjectileTemplates();
    registerBodyTemplates();
    registerEffectTemplates();
    registerAppearanceToolTemplates();
    registerArenaTemplates();
}

}  // namespace content
