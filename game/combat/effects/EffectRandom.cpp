/*
 * Draws from one generator shared by all callers, so each draw moves the sequence on for the next.
 */
#include "game/combat/effects/EffectRandom.hpp"

#include <random>

#include "engine/core/RunState.hpp"

namespace game::EffectRandom {

namespace {
// A fixed start, so runs repeat; its value means nothing.
constexpr std::uint_fast32_t kStart = 20240611;

std::minstd_rand& sequence() {
    static std::minstd_rand random(kStart);
    return random;
}

// Reseeding puts each run back at the same first draw.
[[maybe_unused]] const bool startPerRun = eng::resetEachRun([] { sequence().seed(kStart); });
}  // namespace

float range(float a, float b) {
    return a + (b - a) * std::uniform_real_distribution<float>(0, 1)(sequence());
}

int index(int count) {
    if (count <= 0) return 0;
    // Both bounds are inclusive, hence count - 1.
    return std::uniform_int_distribution<int>(0, count - 1)(sequence());
}

}  // namespace game::EffectRandom
