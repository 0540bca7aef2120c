#pragma once
// A visual explosion: a short burst that stands in the arena where it went off and then goes.
#include "engine/core/Component.hpp"

namespace game {

class ExplodeBehavior : public eng::Cloneable<ExplodeBehavior> {
public:
    /// Game seconds a running copy lives.
    static constexpr float kLifetime = 0.3f;

    ExplodeBehavior();

    /// Plays a copy of this effect where it stands, under its canvas; this one stays as it is.
    void PlayParticle();

    void start() override;
};

}  // namespace game
