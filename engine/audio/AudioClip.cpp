#include "engine/audio/AudioClip.hpp"

#include <SDL.h>
#include <pthread.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <set>

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

namespace eng {
namespace {
// Reads a WAV file's length without an audio device; other formats report 0 until decoded.
float fileSeconds(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) return 0;
    SDL_FreeWAV(buffer);
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    // For 16-bit stereo at 44100 Hz a frame is 4 bytes, so 352800 bytes give 352800 / 176400 = 2
    // seconds.
    return frameBytes > 0 && spec.freq > 0 ? static_cast<float>(bytes) / static_cast<float>(frameBytes * spec.freq) : 0;
}

// The samples of every synthesised clip alive. A forked child cannot wait on a thread of its
// parent, so a fork waits first for every synthesis still running (tests fork whole games). Never
// destroyed: clips held in static caches are destroyed after it would be.
struct Synthesised {
    std::mutex mutex;
    std::set<const std::shared_future<AudioClip::Pcm>*> samples;
};
Synthesised& synthesised() {
    static Synthesised& all = *new Synthesised;
    return all;
}
void waitBeforeFork() {
    synthesised().mutex.lock();
    for (const auto* samples : synthesised().samples) samples->wait();
}
void afterFork() { synthesised().mutex.unlock(); }

std::shared_future<AudioClip::Pcm> madeAlready(AudioClip::Pcm samples) {
    std::promise<AudioClip::Pcm> made;
    made.set_value(std::move(samples));
    return made.get_future().share();
}
}  // namespace

AudioClip::AudioClip(std::string name, Pcm samples) : name_(std::move(name)), samples_(madeAlready(std::move(samples))) {}

AudioClip::AudioClip(std::string name, std::function<Pcm()> synth)
    : name_(std::move(name)), samples_(std::async(std::launch::async, std::move(synth)).share()) {
    [[maybe_unused]] static const int forkWaits = pthread_atfork(waitBeforeFork, afterFork, afterFork);
    const std::lock_guard lock(synthesised().mutex);
    synthesised().samples.insert(&samples_);
}

AudioClip::~AudioClip() {
    const std::lock_guard lock(synthesised().mutex);
    synthesised().samples.erase(&samples_);
}

AudioClip::AudioClip(std::string name, std::string path, float seconds)
    : name_(std::move(name)), samples_(madeAlready({})), path_(std::move(path)), seconds_(seconds) {}

bool AudioClip::ready() const { return samples_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

float AudioClip::seconds() const {
    return path_.empty() ? static_cast<float>(samples().size()) / kSampleRate : seconds_;
}

void AudioClip::addSynth(std::string name, std::function<Pcm()> synth) {
    // Music loops take milliseconds each to synthesise: they are made while the scene that first
    // names them goes on loading, rather than hold it up.
    Resources::add<AudioClip>(name, [name, synth] { return std::make_shared<AudioClip>(name, synth); });
}

std::shared_ptr<const AudioClip> AudioClip::named(std::string_view name) {
    if (auto clip = Resources::tryLoad<AudioClip>(name)) return clip;
    std::string key(name);
    // A name that fails this check never becomes part of a path and goes straight to the
    // placeholder.
    if (Resources::isSafeName(name))
        for (const char* ext : {".wav", ".ogg"}) {
            std::string path = std::string(BOWSTRING_ASSET_DIR) + "/sounds/" + key + ext;
            if (!std::filesystem::exists(path)) continue;
            float seconds = fileSeconds(path);
            Resources::add<AudioClip>(key, [key, path, seconds] { return std::make_shared<AudioClip>(key, path, seconds); });
            return Resources::load<AudioClip>(name);
        }
    log::info(fmt::format("Sound \"{}\" is missing: a placeholder plays instead", name));
    Resources::add<AudioClip>(key, [key] { return std::make_shared<AudioClip>(key, placeholder(key)); });
    return Resources::load<AudioClip>(name);
}

AudioClip::Pcm AudioClip::placeholder(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same name always sounds the same
    // Without the cast, bytes above 127 would hash differently where char is signed.
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // hash % 600 is 0 to 599, so the pitch lies between 300 and 899 Hz.
    float frequency = 300.0f + static_cast<float>(hash % 600);
    // 44100 / 8 is cut to 5512 samples, about an eighth of a second.
    constexpr int kLength = kSampleRate / 8;
    Pcm out(kLength);
    for (int i = 0; i < kLength; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float envelope = 1.0f - static_cast<float>(i) / kLength;
        out[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(8000.0f * envelope * std::sin(2 * std::numbers::pi_v<float> * frequency * t));
    }
    return out;
}

}  // namespace eng
