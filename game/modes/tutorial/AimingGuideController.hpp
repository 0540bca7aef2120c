#pragma once
// The aiming lesson: the player's trajectory preview is on and the enemy stands still until an
// arrow of the player sticks in a fighter. A miss that lands shows the lesson's view again.
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/modes/tutorial/GuideLessonController.hpp"

namespace game {

class AimingGuideController : public eng::Cloneable<AimingGuideController, GuideLessonController> {
public:
    /// What to do, shown with the lesson and after each miss.
    eng::Ref<Popup> aimingGuideView;
    /// The player's drag area, bound while the lesson is shown.
    eng::Ref<DragConsoleController> player;

    void onEnable() override;
    void onDisable() override;

protected:
    void bindPlayer() override;

private:
    void unbindPlayer();
    void onArrowHit(const eng::Collision2D& hit);
    /// The enemy may have been drawing when its bot went: it stands idle now and twice more after.
    eng::Routine idleEnemy();

    eng::Ref<StickmanArcherController> archer_;
    eng::ListenerToken playerShootAction_{};
};

}  // namespace game
