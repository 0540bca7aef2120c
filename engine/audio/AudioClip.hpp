#pragma once
// A sound by name: synthesised PCM from content, a file under assets/sounds, or a placeholder.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A sound. Synthesised clips hold mono 16-bit PCM at `kSampleRate`; file clips hold their path
/// and are decoded by the audio backend. A clip made from a synthesis function computes its samples
/// on a worker thread: `ready` says whether they are there, and reading them waits for them.
class AudioClip {
public:
    /// Samples per second of synthesised PCM.
    static constexpr int kSampleRate = 44100;
    /// What a synthesis function returns: mono samples at kSampleRate.
    using Pcm = std::vector<std::int16_t>;

    /// A clip of synthesised samples.
    AudioClip(std::string name, Pcm samples);
    /// A clip whose samples `synth` computes on a worker thread, started now.
    AudioClip(std::string name, std::function<Pcm()> synth);
    /// A clip read from a file (WAV or OGG), `seconds` long.
    AudioClip(std::string name, std::string path, float seconds);
    ~AudioClip();
    // A clip being synthesised is known by its address until it is gone.
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Registers a synthesis function: the clip of that name is made from it on first use, in the
    /// background.
    static void addSynth(std::string name, std::function<Pcm()> synth);
    /// The clip of that name: registered, else assets/sounds/<name>.wav or .ogg, else a short
    /// placeholder (the same for the same name) with an info line. Never null.
    static std::shared_ptr<const AudioClip> named(std::string_view name);
    /// The placeholder sound of a name: a short blip whose pitch depends only on the name.
    static Pcm placeholder(std::string_view name);

    const std::string& name() const { return name_; }
    /// Whether the samples are made (a clip still being synthesised is not; file clips always are).
    bool ready() const;
    /// Length in seconds (waits for a clip still being synthesised).
    float seconds() const;
    /// The synthesised samples, empty for file clips (waits for a clip still being synthesised).
    const Pcm& samples() const { return samples_.get(); }
    /// The file it is read from (empty for synthesised clips).
    const std::string& path() const { return path_; }

private:
    std::string name_;
    std::shared_future<Pcm> samples_;
    std::string path_;
    float seconds_ = 0;
};

}  // namespace eng
