#include "content/audio/FightSounds.hpp"

#include <cmath>
#include <vector>

#include "content/audio/Synth.hpp"

namespace content {

namespace {

using namespace synth;
using Pcm = eng::AudioClip::Pcm;

/// The bow drawn: the wood creaks in stick-slip jolts that come faster as the string tightens,
/// each jolt ringing the limb's few resonances.
Pcm aiming() {
    constexpr float length = 0.7f;
    auto s = silence(length);
    Noise noise(7);
    Resonator limb[3];
    const float modes[3][3] = {{680, 8, 1}, {1450, 10, 0.6f}, {2900, 12, 0.3f}};  // Hz, sharpness, weight
    float untilJolt = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate, k = t / length;
        float jolt = 0;
        if ((untilJolt -= 1 / rate) <= 0) {
            // 25 jolts a second rising to 140, each a little early or late and stronger or weaker.
            untilJolt = (1 + 0.3f * noise.next()) / glide(25, 140, k);
            jolt = 0.7f + 0.3f * noise.next();
        }
        const float excite = jolt + 0.02f * noise.next();
        float v = 0;
        for (int m = 0; m < 3; ++m)
            v += modes[m][2] * limb[m].process(excite, modes[m][0] * (1 + 0.15f * k), modes[m][1]);
        s[i] = v * std::min(1.0f, t / 0.06f);
    }
    fadeOut(s, 0.12f);
    normalise(s, 0.5f);
    return toPcm(s);
}

/// An arrow loosed: a breath of air whose pitch falls as it leaves, over a short low twang.
Pcm shoot() {
    constexpr float length = 0.15f;
    auto s = silence(length);
    Noise noise(11);
    Resonator air;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate, k = t / length;
        const float whoosh = air.process(noise.next(), glide(3200, 500, k), 1.2f);
        const float twang = 0.25f * std::exp(-t * 35) * std::sin(twoPi * 180 * t);
        s[i] = std::min(1.0f, t / 0.008f) * (1 - k) * (1 - k) * (whoosh + twang);
    }
    normalise(s, 0.6f);
    return toPcm(s);
}

/// An arrow sticking in wood or ground: a sharp click, then a low thunk.
Pcm arrowConnect() {
    auto s = silence(0.06f);
    Noise noise(13);
    float last = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate;
        const float white = noise.next();
        // The difference of white noise leaves mostly its highs: a click, not a hiss.
        const float click = (white - last) * std::exp(-t * 900);
        last = white;
        s[i] = 0.5f * click + 0.8f * thump(t, 160, 80, 60);
    }
    fadeOut(s, 0.005f);
    normalise(s, 0.8f);
    return toPcm(s);
}

/// An arrow sticking in a fighter: a dull, wet thud without the click of wood.
Pcm arrowFlesh() {
    auto s = silence(0.12f);
    Noise noise(17);
    Resonator squelch;
    LowPass thud(0.1f);  // little above 700 Hz: a thud rather than a hiss
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate, k = t / 0.12f;
        const float white = noise.next();
        const float dull = thud.process(white);
        const float wet = squelch.process(white, glide(900, 400, k), 3);
        s[i] = 2.0f * dull * std::exp(-t * 45) + 0.6f * thump(t, 110, 65, 35, 0.002f) +
               0.2f * wet * std::exp(-t * 30);
    }
    fadeOut(s, 0.008f);
    normalise(s, 0.7f);
    return toPcm(s);
}

/// A voice: a buzzing source at a gliding pitch, a little breath, shaped into a vowel by three
/// formants that glide from one vowel to another.
struct Voice {
    float length;
    float pitchFrom, pitchTo;
    float vowelFrom[2], vowelTo[2];  ///< first and second formants, Hz
    float breathFrom, breathTo;
    float attack;
    float release;  ///< power of the fall of the envelope
    std::uint32_t seed;
};

Pcm voice(const Voice& v) {
    auto s = silence(v.length);
    Noise noise(v.seed);
    Resonator f1, f2, f3;
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate, k = t / v.length;
        // A slight waver keeps it from sounding like a machine.
        const float pitch = glide(v.pitchFrom, v.pitchTo, k) * (1 + 0.03f * std::sin(twoPi * 5.5f * t));
        phase += pitch / rate;
        phase -= std::floor(phase);
        const float breath = v.breathFrom + (v.breathTo - v.breathFrom) * k;
        const float source = (2 * phase - 1) + breath * noise.next();
        const float a = v.vowelFrom[0] + (v.vowelTo[0] - v.vowelFrom[0]) * k;
        const float b = v.vowelFrom[1] + (v.vowelTo[1] - v.vowelFrom[1]) * k;
        const float shaped =
            f1.process(source, a, 5) + 0.6f * f2.process(source, b, 6) + 0.25f * f3.process(source, 2450, 8);
        s[i] = shaped * std::min(1.0f, t / v.attack) * std::pow(1 - k, v.release);
    }
    normalise(s, 0.7f);
    return toPcm(s);
}

/// A fighter hit: a short "uh" pushed out, its pitch dropping.
Pcm beHit() {
    return voice({0.22f, 150, 115, {650, 1100}, {600, 1000}, 0.15f, 0.25f, 0.015f, 1.5f, 19});
}

/// A fighter's death: a long groan falling from "ah" to "oh", more breath than voice at its end.
Pcm die() {
    return voice({0.9f, 170, 65, {750, 1200}, {450, 800}, 0.05f, 0.4f, 0.04f, 1.2f, 23});
}

/// A boss's war cry: a rough "aah" swelling up in pitch, held, then breaking off into breath.
Pcm scream() {
    return voice({1.1f, 190, 240, {800, 1250}, {700, 1150}, 0.25f, 0.6f, 0.12f, 0.6f, 31});
}

/// One heartbeat loop at `bpm`: the deep "lub", then the shorter, higher "dub". The clip is one beat
/// long, so it repeats at that rate without a seam.
Pcm heartbeat(float bpm) {
    const float beat = 60 / bpm;
    const float dub = std::min(0.3f, 0.35f * beat);
    auto s = silence(beat);
    Noise noise(29);
    LowPass blood(0.02f);  // a faint rumble below about 150 Hz
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = i / rate;
        const float dull = blood.process(noise.next());
        float v = thump(t, 80, 50, 28, 0.005f);
        if (t >= dub) v += 0.7f * thump(t - dub, 95, 60, 36, 0.004f);
        s[i] = v + 4 * dull * (std::exp(-t * 20) + (t >= dub ? std::exp(-(t - dub) * 25) : 0));
    }
    fadeOut(s, 0.02f);
    normalise(s, 0.8f);
    return toPcm(s);
}

}  // namespace

void registerFightSounds() {
    using eng::AudioClip;
    AudioClip::addSynth(sound::aiming, aiming);
    AudioClip::addSynth(sound::shoot, shoot);
    AudioClip::addSynth(sound::arrowConnect, arrowConnect);
    AudioClip::addSynth(sound::arrowFlesh, arrowFlesh);
    AudioClip::addSynth(sound::beHit, beHit);
    AudioClip::addSynth(sound::die, die);
    AudioClip::addSynth(sound::heartbeatSlow, [] { return heartbeat(70); });
    AudioClip::addSynth(sound::heartbeatFast, [] { return heartbeat(110); });
    AudioClip::addSynth(sound::scream, scream);
}

}  // namespace content
