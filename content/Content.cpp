#include "content/Content.hpp"

#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/SceneList.hpp"
#include "content/templates/CombatTemplates.hpp"

namespace content {

void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    registerArenaPhysics();
    registerCombatTemplates();
    registerScenes();
}

}  // namespace content
