#pragma once
// The item lesson: the item panel is out and a card tells what the super arrow does; once the
// player has closed it, the first shot released ends the lesson.
#include <functional>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/foundation/ui/RectTransformTouch.hpp"
#include "game/modes/tutorial/GuideLessonController.hpp"

namespace game {

class SuperDamageGuideController : public eng::Cloneable<SuperDamageGuideController, GuideLessonController> {
public:
    /// A touch area the scene may lay over the card's close control (the lesson reads none).
    eng::Ref<RectTransformTouch> closeTouch;
    /// The card, closed by the scene (its own close button).
    eng::Ref<Popup> superDamageGuideView;
    /// The player's drag area, bound while the lesson is shown.
    eng::Ref<DragConsoleController> player;

    SuperDamageGuideController();
    void onEnable() override;
    void onDisable() override;
    /// Handlers for scene data; the lesson needs nothing done to the player.
    void enablePlayerGuide() {}
    void disablePlayerGuide() {}
    /// Checks the condition every 0.1 s of game time and ends once it holds.
    static eng::Routine workUntil(std::function<bool()> condition);

protected:
    void bindPlayer() override;

private:
    void unbindPlayer();
    void onShot(float force);

    eng::ListenerToken playerShootAction_{};
};

}  // namespace game
