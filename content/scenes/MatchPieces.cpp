/*
 * Builds the parts that match scenes share: a player template, barrier templates and the pause
 * button. Both templates are assembled under a switched-off parent, so their components do not
 * wake while being set up, and they are left inactive for later cloning.
 */
#include "content/scenes/MatchPieces.hpp"

#include "content/look/Look.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/templates/AimPieces.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"

namespace content {

using namespace ui;

eng::GameObject& playerTemplate(eng::GameObject& arenaSafe, eng::Vec2 feet) {
    eng::GameObject& root = arenaSafe.addChild("PlayerTemplate", true);
    // Switched off before any component is added below it; done later, the fighter would wake half
    // configured.
    root.setActive(false);
    root.transform().setLocalPosition({feet.x, feet.y, 0});
    eng::GameObject& o = root.addChild("Player", true);
    auto& p = o.add<game::StickmanUpdater>();
    p.normalType = true;
    p.watchRight = true;
    p.useArmor = true;
    p.useTrialArmor = true;
    p.lowHealthAlert = true;
    p.HealthColor = look::healthPlayer;
    // A "video" pick-up offers the video reward; free power shots go through the power button.
    p.forceUseVideoReward = false;
    p.isUseSuperDamageButton = true;
    // The root already stands at the feet, so the negated offset brings the area back to the
    // arena's centre: feet at (-400, -150) give (400, 150).
    dragArea(o, -feet, {1280, 720});
    // The path hangs beside the player, not under it, so its points, 80 units either side of the
    // feet, stay put while the player walks.
    eng::GameObject& path = root.addChild("StickmanMovePoint", true);
    for (float x : {-80.0f, 80.0f}) path.addChild("Point", true).transform().setLocalPosition({x, 0, 0});
    return root;
}

eng::GameObject* barrierTemplate(eng::GameObject& arenaSafe, const char* name) {
    // Copied under a sleeping holder so that the copy never wakes, then moved into the arena.
    eng::GameObject& holder = arenaSafe.addChild("BarrierHolder", true);
    holder.setActive(false);
    eng::GameObject& copy = eng::instantiate(*eng::Resources::loadTemplate(name), &holder);
    // Must precede the move, or the copy would wake under an active arena.
    copy.setActive(false);
    copy.setParent(&arenaSafe, false);
    copy.transform().setLocalPosition({0, kGroundTop, 0});
    // Only after the copy has left, since destroying the holder takes its children along.
    eng::destroy(holder);
    return &copy;
}

void pauseSign(eng::GameObject& button) {
    eng::GameObject* face = button.child("Face");
    eng::GameObject& on = face ? *face : button;
    // Bars 10 wide centred at -9 and 9 leave a gap of 8; they ignore touches so that presses reach
    // the button.
    for (float x : {-9.0f, 9.0f})
        image(on, x < 0 ? "BarL" : "BarR", {}, look::textLight, at({0.5f, 0.5f}, {x, 0}, {10, 32}))
            .setRaycastTarget(false);
}

eng::Button& pauseButton(eng::GameObject& hud, game::PauseMenuController& pause) {
    auto& b = button(hud, "PauseButton", chip(), {}, {}, {}, at({0, 1}, {64, -56}, {80, 80}));
    pauseSign(b.gameObject());
    bind(b.onClick, pause, "Show");
    return b;
}

}  // namespace content
