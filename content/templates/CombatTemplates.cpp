#include "content/templates/CombatTemplates.hpp"

namespace content {

void registerCombatTemplates() {
    registerProjectileTemplates();
    registerBodyTemplates();
}

}  // namespace content
