#include "engine/audio/NullAudioBackend.hpp"

namespace eng {
namespace {
// A file the null backend cannot measure still plays for a while rather than not at all.
constexpr float kUnmeasuredSeconds = 1;
}

void NullAudioBackend::play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop, int volume) {
    channels_.at(static_cast<std::size_t>(channel)) = {clip, loop, volume, 0, clip != nullptr};
}

int NullAudioBackend::playFree(const std::shared_ptr<const AudioClip>& clip, int volume) {
    for (int c = AudioChannels::kReservedChannels; c < AudioChannels::kTotal; ++c)
        if (!channels_[static_cast<std::size_t>(c)].playing) {
            play(c, clip, false, volume);
            return c;
        }
    return -1;
}

void NullAudioBackend::setVolume(int channel, int volume) { channels_.at(static_cast<std::size_t>(channel)).volume = volume; }

void NullAudioBackend::stop(int channel) { channels_.at(static_cast<std::size_t>(channel)).playing = false; }

bool NullAudioBackend::playing(int channel) const { return channels_.at(static_cast<std::size_t>(channel)).playing; }

int NullAudioBackend::audibleVolume(int index) const {
    const Channel& c = channel(index);
    return c.playing ? c.volume * master_ / AudioChannels::kMaxVolume : 0;
}

void NullAudioBackend::poll(float realDt) {
    for (Channel& c : channels_) {
        if (!c.playing) continue;
        c.seconds += realDt;
        // Only a clip that ends needs its length: a loop still being synthesised is not waited for.
        if (c.loop) continue;
        float length = c.clip->seconds() > 0 ? c.clip->seconds() : kUnmeasuredSeconds;
        if (c.seconds >= length) c.playing = false;
    }
}

}  // namespace eng
