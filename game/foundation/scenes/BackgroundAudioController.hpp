#pragma once
// The persistent music player: a loud menu track and a quiet match track that play together and
// fade, in real time, between the menu mix and the match mix.
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

class BackgroundAudioController : public eng::Cloneable<BackgroundAudioController> {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    /// Plays the start cues.
    eng::Ref<eng::AudioSource> DefaultAudioSource;
    /// The loud (menu) track.
    eng::Ref<eng::AudioSource> AudioSource;
    /// Candidates for the loud track.
    std::vector<Clip> LoudAudioClip;
    /// The quiet (match) track.
    eng::Ref<eng::AudioSource> SilentAudioSource;
    /// Candidates for the quiet track.
    std::vector<Clip> SilentAudioClip;
    /// Seconds after which match controllers play the start cues.
    float TingSoundDelay = 0.5f;
    /// The first start cue.
    Clip TingAudioClip;
    /// The second start cue.
    Clip ReadyAudioClip;
    /// True: menu mix; false: match mix.
    bool Enable = true;
    /// Fade length toward the menu mix, seconds.
    float VolumeUpDuration = 1;
    /// Fade length toward the match mix, seconds.
    float VolumeDownDuration = 1;
    /// The shape authored for the fade toward the menu mix; the fades run straight regardless.
    eng::AnimationCurve VolumeUpCurve;
    /// The shape authored for the fade toward the match mix; the fades run straight regardless.
    eng::AnimationCurve VolumeDownCurve;
    /// The running fade of the loud track, or none.
    eng::Ref<game::TweenAction> TweenAction;
    /// The running fade of the quiet track, or none.
    eng::Ref<game::TweenAction> TweenSilentAction;

    /// The template the player is cloned from.
    static constexpr const char* templateName = "Background Music";
    /// Clones the template into a persistent object when there is no player yet.
    static void Init();
    /// The player, created when missing (null when the template is missing).
    static BackgroundAudioController* i();

    /// Chooses the menu mix (true) or the match mix (false) and fades to it.
    void EnableSound(bool enable);
    /// Plays the first start cue.
    void PlayTing();
    /// Plays the second start cue.
    void PlayReady();
    /// Fades both tracks from their current volumes to the current mix over `duration` real seconds,
    /// evenly: the curve is taken for callers that pass one and does not shape the fade.
    void UpdateSound(float duration, const eng::AnimationCurve& curve = {});

    void start() override;

private:
    static eng::Ref<BackgroundAudioController> _i;
};

}  // namespace game
