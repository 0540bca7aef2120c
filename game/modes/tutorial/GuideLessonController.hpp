#pragma once
// What every match lesson shares: while it is shown, the main spawner's enemy stands still at its
// place without its bot (and so do the enemies it makes meanwhile) and the arena's drop zones are
// off; hiding the lesson brings both back. A lesson tells that it is done through onGuideCompleted.
// A lesson that listens to the player binds again to each player the match creates, so a death
// during the lesson does not leave it listening to a corpse.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/items/ItemSpawnController.hpp"
#include "game/modes/bots/AutomaticSpawnController.hpp"

namespace game {

class DragConsoleController;
class StickmanArcherController;

class GuideLessonController : public eng::Component {
public:
    /// Raised when the player did what the lesson asks.
    eng::Event<> onGuideCompleted;
    /// The drop zones switched off while the lesson is shown.
    std::vector<eng::Ref<ItemSpawnController>> itemSpawns;
    /// The spawner whose enemy is held still.
    eng::Ref<AutomaticSpawnController> automaticSpawner;

    /// Handler "enableAutomaticStickman": enemies made from now on get their bot again.
    void enableAutomaticStickman();

    void onEnable() override;
    void onDisable() override;

protected:
    GuideLessonController();
    GuideLessonController(const GuideLessonController&) = default;
    /// The held spawner's current enemy archer, or null.
    StickmanArcherController* heldEnemy() const;
    /// The drag area of the match's current player, found through its fighter: the match names the
    /// new clone only after the fighter in it is ready.
    static DragConsoleController* playerDrag();
    /// Binds the lesson to the match's current player: when shown and for every new player.
    virtual void bindPlayer() {}

private:
    void holdArena();
    void releaseArena();

    eng::ListenerToken playerChange_{};
};

}  // namespace game
