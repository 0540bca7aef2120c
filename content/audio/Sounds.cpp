#include "content/audio/Sounds.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/audio/EffectSounds.hpp"
#include "content/audio/FightSounds.hpp"
#include "content/audio/Synth.hpp"
#include "engine/audio/AudioClip.hpp"

namespace content {

namespace {

using Pcm = eng::AudioClip::Pcm;
using synth::rate;
using synth::twoPi;

/// A mixing buffer of floats, written out as 16-bit samples at the end.
struct Mix {
    std::vector<float> s;
    explicit Mix(float seconds) : s(static_cast<std::size_t>(seconds * rate), 0.0f) {}

    /// A plucked note: a soft sine with one overtone, quick attack, exponential decay. The music
    /// loops add up millions of samples, so rather than sin and exp per sample each block of
    /// samples turns one phasor and one decay value by small tables of in-block steps, a loop the
    /// compiler runs several samples at a time.
    void note(float start, float freq, float length, float gain) {
        constexpr std::size_t block = 64;
        constexpr float attack = 0.01f * rate;
        auto from = static_cast<std::size_t>(start * rate);
        if (from >= s.size()) return;
        const std::size_t count = std::min(static_cast<std::size_t>(length * rate), s.size() - from);
        const double angle = twoPi * freq / rate, fall = -4.0 / length / rate;
        std::array<float, block> turnCos, turnSin, turnDecay;
        for (std::size_t i = 0; i < block; ++i) {
            turnCos[i] = static_cast<float>(std::cos(angle * i));
            turnSin[i] = static_cast<float>(std::sin(angle * i));
            turnDecay[i] = static_cast<float>(std::exp(fall * i));
        }
        float* out = s.data() + from;
        for (std::size_t b = 0; b < count; b += block) {
            const auto c0 = static_cast<float>(std::cos(angle * b)), s0 = static_cast<float>(std::sin(angle * b));
            const auto d0 = static_cast<float>(gain * std::exp(fall * b));
            auto sample = [&](std::size_t i) {
                float sine = s0 * turnCos[i] + c0 * turnSin[i];
                float cosine = c0 * turnCos[i] - s0 * turnSin[i];
                // sin 2x = 2 sin x cos x: the overtone comes with the phasor.
                return d0 * turnDecay[i] * (sine + 0.5f * sine * cosine);
            };
            const std::size_t n = std::min(block, count - b);
            if (static_cast<float>(b) < attack) {
                for (std::size_t i = 0; i < n; ++i)
                    out[b + i] += std::min(1.0f, static_cast<float>(b + i) / attack) * sample(i);
            } else {
                for (std::size_t i = 0; i < n; ++i) out[b + i] += sample(i);
            }
        }
    }
    /// A soft kick: a sine falling in pitch.
    void kick(float start, float gain) {
        auto from = static_cast<std::size_t>(start * rate);
        float phase = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.18f * rate) && from + i < s.size(); ++i) {
            float t = i / rate;
            phase += twoPi * (50 + 90 * std::exp(-t * 30)) / rate;
            s[from + i] += gain * std::exp(-t * 18) * std::sin(phase);
        }
    }
    Pcm pcm() const { return synth::toPcm(s); }
};

float midi(int n) { return 440.0f * std::pow(2.0f, (n - 69) / 12.0f); }

Pcm click() {
    Pcm out(static_cast<std::size_t>(0.025f * rate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = i / rate;
        float square = std::fmod(t * 1800, 1.0f) < 0.5f ? 1.0f : -1.0f;
        out[i] = static_cast<std::int16_t>(square * std::exp(-t * 160) * 9000);
    }
    return out;
}

Pcm cue(int a, int b) {
    Mix m(0.5f);
    m.note(0, midi(a), 0.45f, 0.35f);
    m.note(0.06f, midi(b), 0.4f, 0.25f);
    return m.pcm();
}

/// A new best score: a bright arpeggio climbing an octave, its top note left to ring.
Pcm win() {
    Mix m(1.0f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) m.note(i * 0.09f, midi(notes[i]), i == 3 ? 0.7f : 0.3f, 0.3f);
    return m.pcm();
}

/// Something bought: two coins ringing, the second a fourth above the first. A struck coin's
/// partials are not harmonic, which is what makes it sound like metal rather than a note.
Pcm buy() {
    constexpr float length = 0.6f;
    std::vector<float> s(static_cast<std::size_t>(length * rate), 0.0f);
    const float partials[][2] = {{1, 1}, {2.76f, 0.5f}, {5.4f, 0.25f}, {8.9f, 0.12f}};  // ratio, weight
    const float strikes[][2] = {{0, midi(83)}, {0.09f, midi(88)}};                      // seconds, Hz
    for (const auto& [at, freq] : strikes)
        for (std::size_t i = static_cast<std::size_t>(at * rate); i < s.size(); ++i) {
            const float t = i / rate - at;
            float v = 0;
            for (const auto& [ratio, weight] : partials)
                v += weight * std::sin(twoPi * freq * ratio * t) * std::exp(-t * (6 + 5 * ratio));
            s[i] += std::min(1.0f, t / 0.002f) * v;
        }
    synth::fadeOut(s, 0.05f);
    synth::normalise(s, 0.6f);
    return synth::toPcm(s);
}

/// A chest's prize: a warm chord under a cascade of bright notes falling like coins.
Pcm chestReward() {
    Mix m(1.4f);
    for (int n : {60, 64, 67}) m.note(0, midi(n), 1.2f, 0.18f);
    const int sparkle[] = {96, 91, 88, 93, 86, 89, 84};
    for (int i = 0; i < 7; ++i) m.note(0.05f + i * 0.07f, midi(sparkle[i]), 0.35f, 0.16f);
    return m.pcm();
}

/// A loop of `bars` bars of four beats: a bass on each bar, an arpeggio over a chord progression,
/// and (for the match) a kick on the beats. It ends exactly on a bar so it repeats seamlessly.
Pcm loop(float bpm, const std::vector<std::vector<int>>& chords, bool kicks, float gain) {
    float beat = 60 / bpm;
    Mix m(beat * 4 * static_cast<float>(chords.size()));
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        float t0 = bar * beat * 4;
        const auto& ch = chords[bar];
        m.note(t0, midi(ch[0] - 12), beat * 3.5f, gain * 0.9f);
        for (int i = 0; i < 8; ++i) {
            int n = ch[static_cast<std::size_t>(i) % ch.size()] + (i >= 4 ? 12 : 0);
            m.note(t0 + i * beat / 2, midi(n), beat * 0.9f, gain * 0.45f);
        }
        if (kicks)
            for (int b = 0; b < 4; ++b) m.kick(t0 + b * beat, gain * 0.8f);
    }
    return m.pcm();
}

}  // namespace

void registerSounds() {
    using eng::AudioClip;
    AudioClip::addSynth(sound::click, click);
    AudioClip::addSynth(sound::ting, [] { return cue(84, 91); });
    AudioClip::addSynth(sound::ready, [] { return cue(72, 79); });
    AudioClip::addSynth(sound::win, win);
    AudioClip::addSynth(sound::buy, buy);
    AudioClip::addSynth(sound::chestReward, chestReward);
    AudioClip::addSynth(sound::menu1, [] { return loop(110, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, false, 0.3f); });
    AudioClip::addSynth(sound::menu2, [] { return loop(110, {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 60, 64}}, false, 0.3f); });
    AudioClip::addSynth(sound::match1, [] { return loop(90, {{57, 60, 64}, {53, 57, 60}}, true, 0.3f); });
    AudioClip::addSynth(sound::match2, [] { return loop(90, {{55, 58, 62}, {51, 55, 58}}, true, 0.3f); });
    registerFightSounds();
    registerEffectSounds();
}

}  // namespace content
