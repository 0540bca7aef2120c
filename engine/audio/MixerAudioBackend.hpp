#pragma once
// The audio backend on SDL_mixer: every clip is a chunk, music included, so the master mutes all.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

struct Mix_Chunk;

namespace eng {

/// Owns the opened mixer device and the chunks made from clips.
class MixerAudioBackend : public AudioBackend {
public:
    /// Opens the audio device and the mixer; null with a warning when there is none.
    static std::unique_ptr<MixerAudioBackend> open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop, int volume) override;
    int playFree(const std::shared_ptr<const AudioClip>& clip, int volume) override;
    void setVolume(int channel, int volume) override;
    void stop(int channel) override;
    bool playing(int channel) const override;
    void setMaster(bool on) override;
    void poll(float realDt) override;

private:
    MixerAudioBackend() = default;
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Converted {
        std::weak_ptr<const AudioClip> clip;          // a chunk outliving its clip is dropped
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // freed before its samples
        std::vector<std::uint8_t> samples;            // device-format PCM the chunk points into
    };
    /// The chunk of a clip, made on first use; null when it cannot be decoded.
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);

    /// A channel's clip that was still being synthesised when it was asked to play.
    struct Waiting {
        std::shared_ptr<const AudioClip> clip;  ///< null: the channel waits for nothing
        bool loop = false;                      ///< repeats forever once it starts
    };
    /// Starts a clip on a channel now.
    void start(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop);

    std::map<const AudioClip*, Converted> chunks_;
    std::array<bool, AudioChannels::kTotal> playing_{};
    std::array<Waiting, AudioChannels::kTotal> waiting_{};
};

}  // namespace eng
