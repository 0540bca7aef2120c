#pragma once
// Small pieces the synthesised sounds are made of: a repeatable noise source, a tunable band-pass, a
// low-pass, a pitch glide and a soft thump, and the step from a float buffer to the clip's 16-bit
// samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace content::synth {

inline constexpr float rate = eng::AudioClip::kSampleRate;
inline constexpr float twoPi = 6.2831853f;

/// White noise in [-1, 1]; the same seed gives the same sound every run and on every thread.
struct Noise {
    std::uint32_t state;
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1;
    }
};

/// A two-pole band-pass with unit gain at its centre; centre and sharpness may change every sample,
/// so a sweep or a gliding vowel is one filter.
struct Resonator {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float process(float x, float centre, float q) {
        const float w = twoPi * std::clamp(centre, 20.0f, rate * 0.45f) / rate;
        const float alpha = std::sin(w) / (2 * q);
        const float a0 = 1 + alpha;
        const float y = (alpha * x - alpha * x2 + 2 * std::cos(w) * y1 - (1 - alpha) * y2) / a0;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// Smooths twice with one step `k` (0..1): what is left of the highs falls off steeply above
/// about k * rate / 2 pi Hz.
struct LowPass {
    float k;
    float first = 0, second = 0;
    explicit LowPass(float step) : k(step) {}
    float process(float x) {
        first += k * (x - first);
        second += k * (first - second);
        return second;
    }
};

/// Scales the buffer so that its loudest sample reaches `peak` (of full scale 1).
inline void normalise(std::vector<float>& s, float peak) {
    float most = 0;
    for (float v : s) most = std::max(most, std::abs(v));
    if (most > 0)
        for (float& v : s) v *= peak / most;
}

/// Ramps the last `seconds` down to silence, so a clip never ends on a click.
inline void fadeOut(std::vector<float>& s, float seconds) {
    const auto n = std::min(s.size(), static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

/// The clip's samples: full scale 1 maps a little under the 16-bit limit, anything louder clips.
inline eng::AudioClip::Pcm toPcm(const std::vector<float>& s) {
    eng::AudioClip::Pcm out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(s[i], -1.0f, 1.0f) * 30000);
    return out;
}

/// A value gliding exponentially from `from` to `to` as `k` runs from 0 to 1.
inline float glide(float from, float to, float k) {
    return from * std::pow(to / from, k);
}

/// A low body falling in pitch and dying away at `fall` per second, as something soft struck. Its
/// octave overtone lets small speakers, which lose the fundamental, still carry it; `attack` seconds
/// of onset soften the strike.
inline float thump(float t, float from, float to, float fall, float attack = 0) {
    const float phase = twoPi * (to * t + (from - to) * (1 - std::exp(-t * fall)) / fall);
    const float onset = attack > 0 ? std::min(1.0f, t / attack) : 1;
    return onset * std::exp(-t * fall) * (std::sin(phase) + 0.35f * std::sin(2 * phase));
}

/// A buffer of that many seconds of silence.
inline std::vector<float> silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f);
}

}  // namespace content::synth
