#include "content/audio/WeaponSounds.hpp"

#include <cmath>

#include "content/audio/Synth.hpp"

namespace content {

namespace {

using namespace synth;
using Pcm = eng::AudioClip::Pcm;

/// A blast: a crack of noise over a deep boom falling in pitch, then the rumble rolling away. A
/// blast that killed rings lower and longer. Under a second: the bomb is gone a second after it blew.
Pcm blast(float length, float boomFrom, float boomTo, float rumble, std::uint32_t seed) {
    auto s = silence(length);
    Noise noise(seed);
    LowPass low(0.04f);
    LowPass lower(0.012f);
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate, k = t / length;
        const float white = noise.next();
        const float crack = white * std::exp(-t * 40);
        const float body = low.process(white) * 6 * std::exp(-t * 6);
        const float roll = lower.process(white) * 14 * rumble * std::exp(-t * 3) * (1 - k);
        phase += (boomTo + (boomFrom - boomTo) * std::exp(-t * 12)) / rate;
        const float boom = std::sin(twoPi * phase) * std::exp(-t * 5);
        s[i] = std::min(1.0f, t / 0.002f) * (0.35f * crack + body + roll + 0.9f * boom);
    }
    fadeOut(s, 0.15f);
    normalise(s, 0.9f);
    return toPcm(s);
}

/// A web: a quick sticky "thwip", a filtered squirt gliding up, then a soft splat.
Pcm web() {
    constexpr float length = 0.32f;
    auto s = silence(length);
    Noise noise(31);
    Resonator squirt, splat;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate, k = t / length;
        const float white = noise.next();
        const float thwip = squirt.process(white, 900 * std::pow(4.0f, std::min(1.0f, k * 3)), 6) *
                            std::exp(-t * 18) * std::min(1.0f, t / 0.004f);
        const float late = t > 0.12f ? splat.process(white, 500, 2) * std::exp(-(t - 0.12f) * 30) : 0;
        s[i] = thwip + 0.6f * late;
    }
    fadeOut(s, 0.04f);
    normalise(s, 0.6f);
    return toPcm(s);
}

}  // namespace

void registerWeaponSounds() {
    using eng::AudioClip;
    AudioClip::addSynth(sound::bombFree, [] { return blast(0.8f, 110, 45, 0.6f, 37); });
    AudioClip::addSynth(sound::bombDamage, [] { return blast(0.95f, 90, 35, 1, 41); });
    AudioClip::addSynth(sound::web, web);
}

}  // namespace content
