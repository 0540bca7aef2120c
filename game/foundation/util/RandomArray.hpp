#pragma once
// Picks an index with probability proportional to its weight.
#include <utility>
#include <vector>

namespace game {

class RandomArray {
public:
    explicit RandomArray(std::vector<float> weights);

    /// An index drawn by weight: entries of weight <= 0 are never picked, a draw on a boundary goes to
    /// the earlier entry, and 0 when no weight is positive.
    int GetRandomIndex() const;
    /// The index a draw of p picks.
    int indexAt(float p) const;

    /// The weights as given.
    const std::vector<float>& Ranges() const { return ranges_; }
    /// Per weight, the (start, end) of its stretch; the stretches lie end to end from 0.
    const std::vector<std::pair<float, float>>& PositionRanges() const { return positions_; }
    /// The sum of the weights.
    float TotalLength() const { return total_; }

private:
    std::vector<float> ranges_;
    std::vector<std::pair<float, float>> positions_;
    float total_ = 0;
};

}  // namespace game
