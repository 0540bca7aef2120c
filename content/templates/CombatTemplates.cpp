#include "content/templates/CombatTemplates.hpp"

#include "content/templates/ArenaTemplates.hpp"

namespace content {

void registerCombatTemplates() {
    registerProjectileTemplates();
    registerBodyTemplates();
    registerAppearanceToolTemplates();
    registerArenaTemplates();
}

}  // namespace content
