#pragma once
// Picks a value with probability proportional to its frequency.
#include <vector>

#include "engine/core/Random.hpp"

namespace game {

template <class T>
class FrequencyArray {
public:
    /// One value and its weight.
    struct Element {
        T Value{};             ///< what a draw returns
        float Frequency = 0;  ///< its weight
    };

    explicit FrequencyArray(std::vector<Element> elements) : list_(std::move(elements)) {
        positions_.reserve(list_.size() + 1);
        positions_.push_back(0);
        for (const Element& e : list_) positions_.push_back(positions_.back() + e.Frequency);
    }

    /// A value drawn by frequency: the first element whose stretch holds the draw, both ends
    /// included. The draw runs over the last cumulative position, so rounding cannot step past every
    /// stretch; should nothing match even so, the last element of positive frequency is returned (an
    /// empty value only when there is none).
    T GetRandomValue() const { return valueAt(eng::Random::range(0.0f, FrequencyLength())); }
    /// The value a draw of p picks.
    T valueAt(float p) const {
        for (std::size_t i = 0; i < list_.size(); ++i)
            if (p >= positions_[i] && p <= positions_[i + 1]) return list_[i].Value;
        for (auto it = list_.rbegin(); it != list_.rend(); ++it)
            if (it->Frequency > 0) return it->Value;
        return T{};
    }

    /// The elements as given.
    const std::vector<Element>& List() const { return list_; }
    /// The cumulative positions: 0, the first frequency, the first two summed, ..., the total.
    const std::vector<float>& FrequencyPosition() const { return positions_; }
    /// The total of the frequencies.
    float FrequencyLength() const { return positions_.back(); }

private:
    std::vector<Element> list_;
    std::vector<float> positions_;
};

}  // namespace game
