#pragma once
// A sound emitter on an object: one held sound (play, loop) and any number of one-shots.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

namespace eng {

/// Plays its clip on a channel reserved for sources; one-shots overlap on the free channels and are
/// dropped when none is free. Every channel it started follows its volume. Turning it off stops
/// the held sound; one-shots play out.
class AudioSource : public Cloneable<AudioSource> {
public:
    /// The clip play() plays.
    std::shared_ptr<const AudioClip> clip;
    /// Loudness 0..1.
    float volume = 1;
    /// play() repeats the clip until stopped.
    bool loop = false;
    /// Plays the clip when it starts and whenever it is switched on again.
    bool playOnAwake = false;

    /// Sets the clip by name (AudioClip::named).
    void setClip(std::string_view name) { clip = AudioClip::named(name); }
    /// Plays the clip from its start, replacing what play() played before.
    void play();
    /// Stops what play() plays.
    void stop();
    /// Whether what play() started still sounds.
    bool isPlaying() const;
    /// The clip that play() last started (or `clip` when none).
    const std::shared_ptr<const AudioClip>& currentClip() const { return current_ ? current_ : clip; }
    /// Plays a clip once at volume × scale, overlapping anything else.
    void playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float scale = 1);

    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    int channel_ = -1;
    std::shared_ptr<const AudioClip> current_;
};

}  // namespace eng
