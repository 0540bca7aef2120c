#pragma once
// Lets a fighter walk: a walker body moves and the fighter's placeholder follows it every frame
// while the fighter lives, so after death the body no longer drags the corpse.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace game {

class StickmanUpdater;

class StickmanMover : public eng::Cloneable<StickmanMover> {
public:
    /// The object holding the fighter's placeholder among its descendants.
    eng::Ref<eng::Transform> stickman;

    StickmanMover();

    /// Follows the placeholder below `stickman` from now on, starting from where it stands.
    void setMovable(eng::Ref<eng::Transform> stickman);
    /// Moves the walker body to the placeholder.
    void resetPosition();
    /// Walks at `speed` units per second along x (0 or more forwards, else backwards).
    void walk(float speed);
    /// Stands still.
    void stopWalk();
    /// Moves the mover's own object along x at `speed` units per game second, without end.
    eng::Routine moveBy(float speed);

    void awake() override;
    void update() override;

private:
    eng::Ref<eng::Rigidbody2D> rigidBody_;
    eng::Ref<StickmanUpdater> stickmanUpdater_;
};

}  // namespace game
