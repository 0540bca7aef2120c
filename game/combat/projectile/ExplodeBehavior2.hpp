#pragma once
// The damage explosion: where it goes off, every fighter in its circle (its child "Physic") takes
// a fixed blow once, shield or not.
#include "engine/core/Component.hpp"

namespace game {

class ExplodeBehavior2 : public eng::Cloneable<ExplodeBehavior2> {
public:
    /// The blow each fighter in the circle takes.
    static constexpr float kDamage = 67;
    /// Game seconds the explosion object stays.
    static constexpr float kLifetime = 1;

    /// Hands the blow to every damage receiver in the circle, each once; true when there was one.
    bool calculateExplosion();

    void start() override;
};

}  // namespace game
