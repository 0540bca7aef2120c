#pragma once
// The game's random source: seeded, so a run with the same seed plays the same.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    /// Restarts the sequence.
    static void seed(std::uint32_t seed);
    /// An integer in [a, b); a == b gives a; a > b gives one in [b + 1, a].
    static int range(int a, int b);
    /// A float in [a, b], both ends included, either order.
    static float range(float a, float b);
    /// A float in [0, 1].
    static float value() { return range(0.0f, 1.0f); }
    /// The generator itself (for shuffles).
    static std::mt19937& engine();
};

}  // namespace eng
