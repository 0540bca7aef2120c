#include "game/combat/effects/CollisionSoundController.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/physics/Collision2D.hpp"

namespace game {

float CollisionSoundController::volume(float speed, eng::Vec2 range) {
    // A range of no width has no slope: every strike above it is full, the rest silent.
    if (range.y == range.x) return speed > range.x ? 1.0f : 0.0f;
    return std::clamp((speed - range.x) / (range.y - range.x), 0.0f, 1.0f);
}

void CollisionSoundController::onCollisionEnter(const eng::Collision2D& collision) {
    const auto now = static_cast<float>(eng::Time::realtimeSinceStartup());
    if (!(now - LastSoundTime > MinimumSoundPeriod)) return;
    LastSoundTime = now;
    if (eng::AudioSource* source = AudioSource.get(); source && Clip)
        source->playOneShot(Clip, volume(collision.relativeVelocity.length(), ImpactVelocityRange));
}

}  // namespace game
