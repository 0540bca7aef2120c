#pragma once
// The audio backend of headless runs: opens no device, but keeps what plays, how loud and how long.
#include <array>
#include <memory>

#include "engine/audio/AudioBackend.hpp"

namespace eng {

/// Plays nothing aloud; each channel runs for its clip's length in real time, so tests can see
/// what would be heard.
class NullAudioBackend : public AudioBackend {
public:
    /// What one channel is doing.
    struct Channel {
        std::shared_ptr<const AudioClip> clip;  ///< what it plays (null: nothing yet)
        bool loop = false;                      ///< repeats forever
        int volume = 0;                         ///< channel volume 0..128
        float seconds = 0;                      ///< real seconds it has played
        bool playing = false;                   ///< still sounding
    };

    void play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop, int volume) override;
    int playFree(const std::shared_ptr<const AudioClip>& clip, int volume) override;
    void setVolume(int channel, int volume) override;
    void stop(int channel) override;
    bool playing(int channel) const override;
    void setMaster(bool on) override { master_ = on ? AudioChannels::kMaxVolume : 0; }
    void poll(float realDt) override;

    /// A channel's state.
    const Channel& channel(int index) const { return channels_.at(static_cast<std::size_t>(index)); }
    /// The master volume, 0 or 128.
    int masterVolume() const { return master_; }
    /// What a channel is heard at: its volume scaled by the master (0 when it does not play).
    int audibleVolume(int index) const;

private:
    std::array<Channel, AudioChannels::kTotal> channels_{};
    int master_ = AudioChannels::kMaxVolume;
};

}  // namespace eng
