#pragma once
// Lets an object's particles outlive it: its particle systems move out into the scene, where they
// finish on their own and go after a while.
#include "engine/core/Component.hpp"

namespace game {

class ParticlesToWorldspace : public eng::Cloneable<ParticlesToWorldspace> {
public:
    /// Game seconds the released particle systems live.
    float LifeTime = 1;

    ParticlesToWorldspace();

    /// Handler "ReleaseParticles": every active particle system below moves to the scene's root,
    /// keeping its world pose, and is destroyed `LifeTime` seconds later.
    void ReleaseParticles();
};

}  // namespace game
