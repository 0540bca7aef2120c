/*
 * Builds a duel between the player and an enemy that gets no bot here and so is only a target.
 * `buildDuelArena` lays out the arena, then configures each fighter's placeholder while it is
 * inactive and activates it. The HUD bars and the end card only listen to the placeholders'
 * events, so they are attached once both exist. Both the card's buttons and the back key leave
 * through the scene manager.
 */
#include "content/scenes/DuelArena.hpp"

#include <string>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/templates/AimPieces.hpp"
#include "content/ui/SkillIndicator.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArmorUpdate.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/foundation/scenes/EscapeDetector.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"

namespace content {

namespace {

using namespace ui;

/// The enemy's character (a catalogue row).
constexpr int kEnemyCharacter = 6;
constexpr eng::Vec2 kHudBar{380, 26};

// Returns an inactive placeholder standing on the ground at `x`. The caller fills in its remaining
// fields and then activates it, so that it does not start with half its settings. `player` decides
// both the side it belongs to and whether it faces right.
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
    // The fighter's colour is read once, here, so `HealthColor` must be set before the bar is
    // made.
    eng::Image& fill = image(bar, "Top", sprite::pill, fighter.HealthColor, at({left ? 0.0f : 1.0f, 0.5f}, {0, 0}, kHudBar));
    // Pivot and anchor sit on the outer edge, so the player's bar shrinks towards the left and the
    // enemy's towards the right.
    fill.rectTransform()->setPivot({left ? 0.0f : 1.0f, 0.5f});
    label(hud, left ? "PlayerName" : "EnemyName", {}, name, look::fontBody, look::textLight,
          at({0.5f, 1}, {side * 330, -100}, {380, 36}));
    eng::Ref<eng::RectTransform> top(*fill.rectTransform());
    fighter.onHealthChange.addListener(fill, [top](float current, float maximum, game::HealthChangeType) {
        // The width follows the share of health: 30 of 100 gives 380 * 0.3 = 114 units. A maximum
        // of zero gives an empty bar instead of a division by zero.
        if (top) top->setSizeDelta({kHudBar.x * (maximum > 0 ? current / maximum : 0), kHudBar.y});
    });
}

/// Game seconds between the killing shot and the end card: long enough to see the body fall.
constexpr float kEndDelay = 1.5f;

/// The end of the practice duel: a card with the outcome, home and again, shown a moment after
/// either side falls; the back key leads home at any time.
void duelEnd(const ui::Canvases& c, game::StickmanUpdater& player, game::StickmanUpdater& enemy) {
    eng::GameObject& duel = eng::GameObject::create("Duel");
    // This component also runs the delay of the end card. It sits on an object of its own because
    // the card is inactive until the delay is over.
    auto& escape = duel.add<game::EscapeDetector>();
    escape.onEscape.addListener(escape, [] { game::GameSceneManager::startMenu(); });

    eng::GameObject& root = popupRoot(*c.safe, "DuelOver", "Window");
    eng::GameObject& w =
        panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {560, 340})).gameObject();
    label(w, "Won", {}, "YOU WIN!", look::fontHeading * 1.2f, look::accentDark,
          at({0.5f, 1}, {0, -80}, {500, 72}));
    // "Won" and "Lost" share one place on the card; the ending shows exactly one of them.
    label(w, "Lost", "GOTitle", {}, look::fontHeading * 1.2f, look::ink, at({0.5f, 1}, {0, -80}, {500, 72}));
    auto& home =
        button(w, "Home", secondary(), "PMHome", {}, sprite::back, at({0.5f, 0}, {-122, 90}, {220, 76}));
    home.onClick.addListener([] { game::GameSceneManager::startMenu(); });
    auto& again = button(w, "Again", primary(), "GORetry", {}, {}, at({0.5f, 0}, {122, 90}, {220, 84}));
    again.onClick.addListener([] { game::GameSceneManager::resetCurrentScene(); });
    root.setActive(false);

    // Both fighters' deaths lead here. The references are tested before use, since the scene may
    // be gone when the delay ends.
    auto ending = [card = eng::Ref<eng::GameObject>(root),
                   timer = eng::Ref<game::EscapeDetector>(escape)](bool won) {
        if (!timer || !card || card->activeSelf()) return;
        timer->startRoutine(game::UniGOFunc::delayRoutine(
            [card, won] {
                // Both fighters may fall within the delay, which starts two timers. If the enemy
                // dies at 10.0 s and the player at 10.5 s, the card shows the win at 11.5 s and
                // the second timer finds it active and does nothing.
                if (!card || card->activeSelf()) return;
                // These names must match the objects made above, as the results of `child` are
                // used without a test.
                card->child("Window")->child("Won")->setActive(won);
                card->child("Window")->child("Lost")->setActive(!won);
                card->setActive(true);
            },
            kEndDelay));
    };
    player.onDie.addListener(player, [ending] { ending(false); });
    enemy.onDie.addListener(enemy, [ending] { ending(true); });
}

}  // namespace

void buildDuelArena(eng::Scene&) {
    applyArenaCollisions();
    ui::Canvases c = ui::canvases();
    arenaBackdrop(c);

    // The fighter stands at (-420, -250) from the panel's centre. The drag area below is its
    // child, so the opposite offset brings that area back to the centre.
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
    // Index 6 is the seventh row, so the catalogue must hold at least seven.
    const game::ShopArmorList::Armor& enemyLook = game::ShopArmorList::armors()[kEnemyCharacter];
    // Fighters are created once the scene is built, so the enemy is dressed when its fighter exists.
    enemy.onInitialized.addListener(enemy, [skin = enemyLook.getTemplate()](game::StickmanUpdater& p) {
        game::StickmanArcherCharacter* foe = p.stickman.get();
        if (!foe || !skin) return;
        // Clearing has to come first; afterwards it would take off what the next line puts on. The
        // template must carry a `StickmanArcherCharacter`, as it is used without a test.
        game::StickmanArmorUpdate::ClearStickmanArmor(*foe);
        game::StickmanArmorUpdate::UpdateStickmanArmor(*skin->get<game::StickmanArcherCharacter>(), *foe);
    });
    // By now the listener that dresses the enemy is in place, so it cannot miss the fighter's
    // creation.
    enemy.gameObject().setActive(true);

    hudBar(*c.hud, player, game::ShopArmorList::getCurrentArmor().name, true);
    hudBar(*c.hud, enemy, enemyLook.name, false);
    ui::label(*c.hud, "Versus", {}, "VS", look::fontHeading, look::glow, ui::at({0.5f, 1}, {0, -62}, {120, 56}));
    ui::skillIndicator(*c.hud);
    duelEnd(c, player, enemy);
}

}  // namespace content
