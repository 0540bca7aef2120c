/*
 * Assembles a spawner from a rectangle, an inactive enemy template with its bot, and a two-point
 * walking path. Template and path both hang at the rectangle's bottom edge, so standing and
 * walking enemies share one ground line.
 */
#include "content/scenes/EnemySpawnerSetup.hpp"

#include "content/look/Look.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/modes/bots/AutomaticSpawnController.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"

namespace content {

game::AutomaticSpawnController& addEnemySpawner(eng::GameObject& parent, const char* name, eng::Vec2 centre,
                                                eng::Vec2 size) {
    eng::GameObject& spawner = parent.addChild(name, true);
    spawner.rectTransform()->setSizeDelta(size);
    spawner.rectTransform()->setAnchoredPosition(centre);

    eng::GameObject& enemy = spawner.addChild("AutomaticStickman", true);
    // Switched off before any component is added, so the template itself does not start as a
    // fighter.
    enemy.setActive(false);
    enemy.rectTransform()->setPivot({0.5f, 0});
    enemy.rectTransform()->setSizeDelta(kEnemySize);
    // With the pivot at the feet this puts them on the bottom edge: in a spawner 400 high they are
    // at -200 and the 200 high enemy reaches up to 0.
    enemy.rectTransform()->setAnchoredPosition({0, -size.y / 2});
    auto& placeholder = enemy.add<game::StickmanUpdater>();
    placeholder.normalType = false;
    placeholder.watchRight = false;
    placeholder.InterruptWhenBeHit = true;
    placeholder.HealthColor = look::healthEnemy;
    enemy.addChild("Bot").add<game::AutomaticStickmanController>().stickmanUpdater = placeholder;

    // At the enemies' feet, so walking keeps them on their ground.
    eng::GameObject& path = spawner.addChild("StickmanMovePoint", true);
    path.rectTransform()->setAnchoredPosition({0, -size.y / 2});
    for (float x : {-kEnemyWalkReach, kEnemyWalkReach}) path.addChild("Point", true).transform().setLocalPosition({x, 0, 0});

    // The controller is added last, when the template and the path are already in place.
    return spawner.add<game::AutomaticSpawnController>();
}

}  // namespace content
