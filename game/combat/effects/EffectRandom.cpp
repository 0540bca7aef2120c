#include "game/combat/effects/EffectRandom.hpp"

#include <random>

namespace game::EffectRandom {

namespace {
std::minstd_rand& sequence() {
    // A fixed start, so runs repeat; its value means nothing.
    static std::minstd_rand random(20240611);
    return random;
}
}  // namespace

float range(float a, float b) {
    return a + (b - a) * std::uniform_real_distribution<float>(0, 1)(sequence());
}

int index(int count) {
    if (count <= 0) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(sequence());
}

}  // namespace game::EffectRandom
