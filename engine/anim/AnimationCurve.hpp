#pragma once
// A float over time: keys joined by cubic Hermite segments.
#include <vector>

#include "engine/anim/WrapMode.hpp"

namespace eng {

/// One key of a curve.
struct CurveKey {
    float time = 0;        ///< where the key sits
    float value = 0;       ///< the curve's value at `time`
    float inTangent = 0;   ///< slope arriving at the key
    float outTangent = 0;  ///< slope leaving the key
};

/// A curve of keys. Outside its keys it holds the first or last value (or wraps, see `wrap`);
/// one key is a constant, no key at all reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: eases in and out between the two values.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    /// A single value.
    static AnimationCurve constant(float value);
    /// Keys joined by straight segments (tangents set to the slopes).
    static AnimationCurve polyline(std::vector<CurveKey> points);

    /// The value at time t.
    float evaluate(float t) const {
        // Held poses are mostly single keys: they need no call.
        return keys_.size() == 1 ? keys_.front().value : evaluateKeys(t);
    }
    /// Adds a key, keeping the order.
    void addKey(CurveKey key);
    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    /// Time of the last key (0 without keys).
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    /// How time beyond the key range maps back into it (Clamp and Once hold the end keys).
    WrapMode wrap = WrapMode::Clamp;

private:
    float evaluateKeys(float t) const;

    std::vector<CurveKey> keys_;
};

}  // namespace eng
