#pragma once
// The random draws of the effects (trail colours, firework moments and places, break-out pushes) come
// from their own sequence, so that what decorates a fight never shifts the game's random numbers, and
// with them the fight itself.

namespace game::EffectRandom {

/// A float between a and b (either order).
float range(float a, float b);
/// A float between 0 and 1.
inline float value() {
    return range(0.0f, 1.0f);
}
/// An integer in [0, count); 0 when count is 0 or less.
int index(int count);

}  // namespace game::EffectRandom
