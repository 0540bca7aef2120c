/*
 * Lays the weights end to end along a line and turns a uniform draw into the index of the stretch
 * it hits.
 */
#include "game/foundation/util/RandomArray.hpp"

#include "engine/core/Random.hpp"

namespace game {

RandomArray::RandomArray(std::vector<float> weights) : ranges_(std::move(weights)) {
    positions_.reserve(ranges_.size());
    for (float w : ranges_) {
        positions_.emplace_back(total_, total_ + w);
        total_ += w;
    }
}

int RandomArray::GetRandomIndex() const { return indexAt(eng::Random::range(0.0f, total_)); }

int RandomArray::indexAt(float p) const {
    // Weights 1, 0, 3 give (0, 1), (1, 1), (1, 4): p = 1 picks 0 and p = 2.5 picks 2.
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        auto [start, end] = positions_[i];
        if (ranges_[i] > 0 && p >= start && p <= end) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace game
