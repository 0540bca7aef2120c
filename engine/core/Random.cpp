/*
 * Draws all numbers from one shared Mersenne Twister that starts from seed 1, so even an unseeded
 * run repeats. Each draw advances that state, so adding or reordering calls changes the later
 * results.
 */
#include "engine/core/Random.hpp"

namespace eng {

std::mt19937& Random::engine() {
    static std::mt19937 g(1);
    return g;
}

void Random::seed(std::uint32_t seed) { engine().seed(seed); }

int Random::range(int a, int b) {
    // Returns without a draw, leaving the sequence untouched; it also keeps span from being zero
    // below.
    if (a == b) return a;
    std::int64_t lo = a, hi = b;  // [lo, hi)
    if (a > b) {
        // Widened to 64 bits so the + 1 cannot overflow. For (5, 2) this gives [3, 6), so 3, 4 or
        // 5.
        lo = std::int64_t(b) + 1;
        hi = std::int64_t(a) + 1;
    }
    auto span = static_cast<std::uint64_t>(hi - lo);
    // Rejection keeps the draw unbiased and the same on every standard library.
    std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % span);
    // With a span of 6, 2^32 leaves a remainder of 4, so the top 4 raw values are drawn again.
    std::uint64_t r;
    do r = engine()(); while (r >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::range(float a, float b) {
    // A float holds 24-bit integers exactly, so k reaches both 0 and 1.
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    float k = static_cast<float>(engine()() & kSteps) / static_cast<float>(kSteps);
    return a + (b - a) * k;
}

}  // namespace eng
