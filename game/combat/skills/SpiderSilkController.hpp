#pragma once
// The web's thread: it shoots from its start towards a point on its destination, following the
// destination as it moves, and tells when it arrives. Should the destination go, the thread goes.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace game {

class SpiderSilkController : public eng::Cloneable<SpiderSilkController> {
public:
    /// Game seconds the thread takes to arrive.
    float duration = 0.25f;
    /// Where it leaves, in the world.
    eng::Vec3 StartPosition;
    /// What it flies to.
    eng::Ref<eng::Transform> Destination;
    /// Where on it, in its own space.
    eng::Vec3 DestinationLocalPosition;
    /// The thread's particles, carried along the way.
    eng::Ref<eng::ParticleSystem> Silk;
    /// Raised when it arrives.
    eng::Event<> OnFinish;

    void start() override;

private:
    void step(float fraction);
    void arrive();
};

}  // namespace game
