/*
 * Decides which channel a sound uses and how loud it is, and hands the actual playing to the
 * backend. Music tracks use the channel of their own number, held sounds take the first idle
 * reserved channel after them, and one-shots get the channel the backend picks. owners_ links a
 * channel to its source, so that onEndOfFrame can reapply the source's volume until the channel
 * ends. A timed fade only records its goal when asked for; the frame step moves it.
 */
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace eng {
namespace {
bool validTrack(int track) {
    if (track >= 0 && track < AudioChannels::kMusicTracks) return true;
    log::error(fmt::format("There is no music track {}", track));
    return false;
}
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem* AudioSystem::current() { return Engine::exists() ? Engine::current().system<AudioSystem>() : nullptr; }

int AudioSystem::volumeOf(float volume, float scale) {
    // Volume 0.5 at scale 0.5 gives 128 × 0.25 = 32; a product above 1 is held at 128.
    float v = std::round(static_cast<float>(AudioChannels::kMaxVolume) * volume * scale);
    return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(AudioChannels::kMaxVolume)));
}

void AudioSystem::setMasterOn(bool on) {
    masterOn_ = on;
    backend_->setMaster(on);
}

void AudioSystem::playMusic(int track, const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!validTrack(track) || !clip) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    // Replacing the whole track also zeroes its fade fields, so a fade left from the previous clip
    // cannot change the new one's volume.
    t = {clip, std::clamp(volume, 0.0f, 1.0f)};
    backend_->play(track, clip, true, volumeOf(t.volume, 1));
}

void AudioSystem::setMusicVolume(int track, float volume) {
    if (!validTrack(track)) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    t.volume = std::clamp(volume, 0.0f, 1.0f);
    t.fadeSeconds = 0;
    backend_->setVolume(track, volumeOf(t.volume, 1));
}

void AudioSystem::fadeMusic(int track, float volume, float seconds) {
    if (!validTrack(track)) return;
    if (seconds <= 0) return setMusicVolume(track, volume);
    Track& t = tracks_[static_cast<std::size_t>(track)];
    // Starting from the present volume lets a new fade take over from an unfinished one without a
    // jump.
    t.fadeFrom = t.volume;
    t.fadeTo = std::clamp(volume, 0.0f, 1.0f);
    t.fadeTime = 0;
    t.fadeSeconds = seconds;
}

void AudioSystem::stopMusic(int track) {
    if (!validTrack(track)) return;
    tracks_[static_cast<std::size_t>(track)].clip.reset();
    backend_->stop(track);
}

float AudioSystem::musicVolume(int track) const {
    return track >= 0 && track < AudioChannels::kMusicTracks ? tracks_[static_cast<std::size_t>(track)].volume : 0;
}

std::shared_ptr<const AudioClip> AudioSystem::musicClip(int track) const {
    return track >= 0 && track < AudioChannels::kMusicTracks ? tracks_[static_cast<std::size_t>(track)].clip : nullptr;
}

int AudioSystem::playHeld(AudioSource& source, const std::shared_ptr<const AudioClip>& clip, bool loop) {
    for (int c = AudioChannels::kMusicTracks; c < AudioChannels::kReservedChannels; ++c) {
        if (backend_->playing(c)) continue;
        owners_[static_cast<std::size_t>(c)] = {Ref<AudioSource>(source), 1};
        backend_->play(c, clip, loop, volumeOf(source.volume, 1));
        // Returned even if the clip failed to start: heldBy() then answers false because the
        // backend is not playing it.
        return c;
    }
    log::warn(fmt::format("Every source channel is busy: \"{}\" is dropped", clip->name()));
    return -1;
}

void AudioSystem::playOneShot(AudioSource& source, const std::shared_ptr<const AudioClip>& clip, float scale) {
    int c = backend_->playFree(clip, volumeOf(source.volume, scale));
    if (c >= 0) owners_[static_cast<std::size_t>(c)] = {Ref<AudioSource>(source), scale};
}

void AudioSystem::stopChannel(int channel) {
    backend_->stop(channel);
    owners_[static_cast<std::size_t>(channel)] = {};
}

bool AudioSystem::heldBy(int channel, const AudioSource& source) const {
    return backend_->playing(channel) && owners_[static_cast<std::size_t>(channel)].source == &source;
}

void AudioSystem::onEndOfFrame() {
    float realDt = Time::unscaledDeltaTime();
    // Polled first, so that channels found to have ended lose their owner in the same frame.
    backend_->poll(realDt);
    for (int i = 0; i < AudioChannels::kMusicTracks; ++i) {
        Track& t = tracks_[static_cast<std::size_t>(i)];
        if (t.fadeSeconds <= 0) continue;
        t.fadeTime += realDt;
        // Fading from 1 to 0 over 2 seconds, after 0.5 seconds k is 0.25 and the volume 0.75, sent
        // as 96. The cap at 1 keeps a long frame from overshooting fadeTo.
        float k = std::min(t.fadeTime / t.fadeSeconds, 1.0f);
        t.volume = t.fadeFrom + (t.fadeTo - t.fadeFrom) * k;
        if (k >= 1) t.fadeSeconds = 0;
        backend_->setVolume(i, volumeOf(t.volume, 1));
    }
    for (int c = AudioChannels::kMusicTracks; c < AudioChannels::kTotal; ++c) {
        Owner& o = owners_[static_cast<std::size_t>(c)];
        // Clearing the owner stops an old source's volume from reaching whatever plays on the
        // channel next. If the source itself is gone, the channel keeps the last volume set.
        if (!backend_->playing(c)) o = {};
        else if (AudioSource* s = o.source.get()) backend_->setVolume(c, volumeOf(s->volume, o.scale));
    }
}

// The device closes now; anything still asking for sound from here on is heard by nobody.
void AudioSystem::onShutdown() { backend_ = std::make_unique<NullAudioBackend>(); }

}  // namespace eng
