/*
 * Remembers the channel of the held sound and asks AudioSystem whether this source still owns it
 * before relying on the number; without an audio system no sound is started.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioSystem.hpp"

namespace eng {

void AudioSource::play() {
    AudioSystem* audio = AudioSystem::current();
    if (!audio || !clip) return;
    stop();
    current_ = clip;
    channel_ = audio->playHeld(*this, clip, loop);
}

void AudioSource::stop() {
    AudioSystem* audio = AudioSystem::current();
    // The channel may since have gone to another source, whose sound must not be cut.
    if (audio && channel_ >= 0 && audio->heldBy(channel_, *this)) audio->stopChannel(channel_);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = AudioSystem::current();
    return audio && channel_ >= 0 && audio->heldBy(channel_, *this);
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float scale) {
    if (AudioSystem* audio = AudioSystem::current(); audio && oneShot) audio->playOneShot(*this, oneShot, scale);
}

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::onEnable() {
    // Before start() has run, this leaves the first play to it.
    if (started() && playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace eng
