#include "content/audio/EffectSounds.hpp"

#include <cmath>
#include <vector>

#include "content/audio/Synth.hpp"

namespace content {

namespace {

using namespace synth;
using Pcm = eng::AudioClip::Pcm;

/// A firework: a hollow pop with a boom under it, then the stars crackling as they fall apart, the
/// crackles thinning and fading.
Pcm fireWork() {
    constexpr float length = 1.1f;
    auto s = silence(length);
    Noise noise(31);
    Resonator pop, tick;
    LowPass boom(0.05f);
    float untilCrackle = 0.12f;
    float crackle = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate;
        const float white = noise.next();
        float v =
            1.2f * pop.process(white, glide(1400, 500, std::min(1.0f, t / 0.08f)), 1.5f) * std::exp(-t * 45);
        v += 0.9f * thump(t, 110, 45, 9, 0.003f);
        v += 1.5f * boom.process(white) * std::exp(-t * 7);
        // Crackles: each a short, bright tick; they come every 10 to 40 ms, further apart as the
        // stars burn out.
        if (t > 0.12f && (untilCrackle -= 1 / rate) <= 0) {
            untilCrackle = (0.01f + 0.03f * std::abs(noise.next())) * (1 + 2 * t);
            crackle = 0.5f + 0.5f * std::abs(noise.next());
        }
        crackle *= 0.9965f;
        v += 0.6f * tick.process(white, 3200, 2) * crackle * std::exp(-(t - 0.12f) * 2.2f) *
             (t > 0.12f ? 1 : 0);
        s[i] = v;
    }
    fadeOut(s, 0.15f);
    normalise(s, 0.75f);
    return toPcm(s);
}

/// A body striking the ground: a low, dull thud with a breath of scuffed dirt.
Pcm bump() {
    constexpr float length = 0.2f;
    auto s = silence(length);
    Noise noise(37);
    LowPass dirt(0.08f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate;
        s[i] = thump(t, 95, 48, 26, 0.003f) + 1.6f * dirt.process(noise.next()) * std::exp(-t * 40);
    }
    fadeOut(s, 0.02f);
    normalise(s, 0.7f);
    return toPcm(s);
}

/// A bow landing: the hollow knock of wood, two of its resonances ringing briefly.
Pcm knock() {
    constexpr float length = 0.14f;
    auto s = silence(length);
    Noise noise(41);
    Resonator low, high;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate;
        const float strike = noise.next() * std::exp(-t * 600);
        s[i] = (low.process(strike, 430, 14) + 0.6f * high.process(strike, 1180, 18)) * std::exp(-t * 30) +
               0.3f * thump(t, 180, 120, 50);
    }
    fadeOut(s, 0.01f);
    normalise(s, 0.7f);
    return toPcm(s);
}

}  // namespace

void registerEffectSounds() {
    using eng::AudioClip;
    AudioClip::addSynth(sound::fireWork, fireWork);
    AudioClip::addSynth(sound::bump, bump);
    AudioClip::addSynth(sound::knock, knock);
}

}  // namespace content
