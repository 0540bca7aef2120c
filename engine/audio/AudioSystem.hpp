#pragma once
// The audio module: channels for sources and one-shots, two music tracks and the master switch.
#include <array>
#include <memory>

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/System.hpp"

namespace eng {

class AudioSource;

/// Runs the audio backend. Once a frame (end of frame, real time) it polls which channels still
/// play, advances music fades and makes every source's channels follow its volume:
/// channel volume = round(128 × volume × scale).
class AudioSystem : public System {
public:
    /// Takes the mixer backend, or the null one (headless, or no device).
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    /// The running engine's audio module, or null.
    static AudioSystem* current();

    /// Master switch: off mutes every sound, both music tracks included.
    void setMasterOn(bool on);
    bool masterOn() const { return masterOn_; }

    /// Starts a looping music track (0 or 1) at a volume 0..1; the two play together.
    void playMusic(int track, const std::shared_ptr<const AudioClip>& clip, float volume);
    /// Sets a track's volume at once (ending a fade).
    void setMusicVolume(int track, float volume);
    /// Fades a track's volume to `volume` over `seconds` of real time.
    void fadeMusic(int track, float volume, float seconds);
    void stopMusic(int track);
    /// A track's current volume 0..1.
    float musicVolume(int track) const;
    /// The clip a track plays (null: none).
    std::shared_ptr<const AudioClip> musicClip(int track) const;

    /// The backend (tests read the null backend's accounts through it).
    AudioBackend& backend() { return *backend_; }

    void onEndOfFrame() override;
    void onShutdown() override;

private:
    friend class AudioSource;
    /// Starts a source's held sound on a free source channel; -1 when all are busy.
    int playHeld(AudioSource& source, const std::shared_ptr<const AudioClip>& clip, bool loop);
    void playOneShot(AudioSource& source, const std::shared_ptr<const AudioClip>& clip, float scale);
    void stopChannel(int channel);
    /// Whether the channel still plays a held sound of that source (channels are reused).
    bool heldBy(int channel, const AudioSource& source) const;
    static int volumeOf(float volume, float scale);

    struct Owner {
        Ref<AudioSource> source;  // whose volume the channel follows
        float scale = 1;
    };
    struct Track {
        std::shared_ptr<const AudioClip> clip;
        float volume = 0, fadeFrom = 0, fadeTo = 0, fadeTime = 0, fadeSeconds = 0;
    };
    std::unique_ptr<AudioBackend> backend_;
    std::array<Owner, AudioChannels::kTotal> owners_{};
    std::array<Track, AudioChannels::kMusicTracks> tracks_{};
    bool masterOn_ = true;
};

}  // namespace eng
