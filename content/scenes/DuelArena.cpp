#include "content/scenes/DuelArena.hpp"

#include <string>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/templates/AimPieces.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArmorUpdate.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"

namespace content {

namespace {

using namespace ui;

/// The enemy's character (a catalogue row).
constexpr int kEnemyCharacter = 6;
constexpr eng::Vec2 kHudBar{380, 26};

game::StickmanUpdater& placeholder(eng::GameObject& parent, const char* name, float x, bool player) {
    eng::GameObject& o = parent.addChild(name, true);
    o.setActive(false);
    o.transform().setLocalPosition({x, kGroundTop, 0});
    auto& p = o.add<game::StickmanUpdater>();
    p.normalType = player;
    p.watchRight = player;
    return p;
}

/// A HUD health bar for one fighter, with its character's name, filled from the placeholder's relay.
void hudBar(eng::GameObject& hud, game::StickmanUpdater& fighter, const std::string& name, bool left) {
    const float side = left ? -1.0f : 1.0f;
    eng::GameObject& bar = panel(hud, left ? "PlayerBar" : "EnemyBar", look::panelDark,
                                 at({0.5f, 1}, {side * 330, -56}, kHudBar)).gameObject();
    eng::Image& fill = image(bar, "Top", sprite::pill, fighter.HealthColor, at({left ? 0.0f : 1.0f, 0.5f}, {0, 0}, kHudBar));
    fill.rectTransform()->setPivot({left ? 0.0f : 1.0f, 0.5f});
    label(hud, left ? "PlayerName" : "EnemyName", {}, name, look::fontBody, look::textLight,
          at({0.5f, 1}, {side * 330, -100}, {380, 36}));
    eng::Ref<eng::RectTransform> top(*fill.rectTransform());
    fighter.onHealthChange.addListener(fill, [top](float current, float maximum, game::HealthChangeType) {
        if (top) top->setSizeDelta({kHudBar.x * (maximum > 0 ? current / maximum : 0), kHudBar.y});
    });
}

}  // namespace

void buildDuelArena(eng::Scene&) {
    applyArenaCollisions();
    ui::Canvases c = ui::canvases();
    arenaBackdrop(c);

    game::StickmanUpdater& player = placeholder(*c.arenaSafe, "Player", -kSideX, true);
    player.stickmanName = game::WeaponPref::getActiveWeaponOrFirst().resourceName;
    player.useArmor = true;
    player.useTrialArmor = true;
    player.lowHealthAlert = true;
    player.gameObject().setActive(true);
    // The whole screen is the player's drag area.
    dragArea(player.gameObject(), {kSideX, -kGroundTop}, {1280, 720});

    game::StickmanUpdater& enemy = placeholder(*c.arenaSafe, "Enemy", kSideX, false);
    enemy.stickmanName = "Bowman";
    enemy.HealthColor = look::healthEnemy;
    enemy.InterruptWhenBeHit = true;
    const game::ShopArmorList::Armor& enemyLook = game::ShopArmorList::armors()[kEnemyCharacter];
    // Fighters are created once the scene is built, so the enemy is dressed when its fighter exists.
    enemy.onInitialized.addListener(enemy, [skin = enemyLook.getTemplate()](game::StickmanUpdater& p) {
        game::StickmanArcherCharacter* foe = p.stickman.get();
        if (!foe || !skin) return;
        game::StickmanArmorUpdate::ClearStickmanArmor(*foe);
        game::StickmanArmorUpdate::UpdateStickmanArmor(*skin->get<game::StickmanArcherCharacter>(), *foe);
    });
    enemy.gameObject().setActive(true);

    hudBar(*c.hud, player, game::ShopArmorList::getCurrentArmor().name, true);
    hudBar(*c.hud, enemy, enemyLook.name, false);
    ui::label(*c.hud, "Versus", {}, "VS", look::fontHeading, look::glow, ui::at({0.5f, 1}, {0, -62}, {120, 56}));
}

}  // namespace content
