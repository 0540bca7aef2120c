#include "content/templates/CombatTemplates.hpp"

namespace content {

void registerBodyTemplates() {}

}  // namespace content
