#pragma once
// Where sounds go: the mixer with a device, or a null backend that only keeps account.
#include <memory>

#include "engine/audio/AudioClip.hpp"

namespace eng {

/// Mixing channels. Channels below kReservedChannels are never picked for one-shots: the first
/// kMusicTracks carry the music tracks, the next kSourceChannels the sources' play().
struct AudioChannels {
    static constexpr int kTotal = 32;             ///< channels allocated
    static constexpr int kMusicTracks = 2;        ///< channels 0 and 1: music
    static constexpr int kSourceChannels = 8;     ///< channels 2..9: sources' play()
    static constexpr int kReservedChannels = kMusicTracks + kSourceChannels;  ///< not for one-shots
    static constexpr int kMaxVolume = 128;        ///< full channel volume
};

/// The mixer's operations as the audio system uses them. Volumes are 0..kMaxVolume. Whether a
/// channel plays is polled once per frame by `poll`; no callback ever comes from the audio thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Plays a clip on a given channel (replacing what it played), looping forever or once.
    virtual void play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop, int volume) = 0;
    /// Plays a clip once on a free unreserved channel; returns it, or -1 when all are busy.
    virtual int playFree(const std::shared_ptr<const AudioClip>& clip, int volume) = 0;
    virtual void setVolume(int channel, int volume) = 0;
    virtual void stop(int channel) = 0;
    /// Whether the channel played at the last poll (or was started since).
    virtual bool playing(int channel) const = 0;
    /// Master volume: on is full, off mutes every channel, music included.
    virtual void setMaster(bool on) = 0;
    /// Refreshes the playing states after `realDt` seconds of real time.
    virtual void poll(float realDt) = 0;
};

}  // namespace eng
