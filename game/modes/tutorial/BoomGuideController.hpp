#pragma once
// The bomb lesson: a bomb drops from the top of the screen onto the player's fighter and shows
// what a blast does; the lesson is done when it goes off.
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/projectile/BoomController.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/modes/tutorial/GuideLessonController.hpp"

namespace game {

class BoomGuideController : public eng::Cloneable<BoomGuideController, GuideLessonController> {
public:
    /// Game seconds after which a dropped bomb that touched nothing goes off by itself (it fell past
    /// a player being re-created), so the lesson cannot wait for ever.
    static constexpr float kFuseSeconds = 4;

    /// The falling bomb, an inactive template.
    eng::Ref<BoomController> boomTemplate;
    /// What the bomb does, shown until it goes off.
    eng::Ref<Popup> boomGuideView;

    void onEnable() override;
    void onDisable() override;

private:
    /// Drops a bomb above the player's fighter on the topmost canvas, behind its other children.
    BoomController* dropBomb();
    eng::Routine fuse(eng::Ref<BoomController> bomb);
};

}  // namespace game
