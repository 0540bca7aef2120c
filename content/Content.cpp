#include "content/Content.hpp"

#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/SceneList.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "content/templates/CombatTemplates.hpp"

namespace content {

void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    registerArenaPhysics();
    registerFighterSprites();
    registerCombatTemplates();
    registerScenes();
}

}  // namespace content
