/*
 * Runs two music tracks at once and changes the mix by moving their volumes. Init clones the
 * template once; start then picks a random clip for each track and plays both, and EnableSound
 * sets the mix and calls UpdateSound. UpdateSound replaces both running fades, so Enable and the
 * two tween references are the state carried between calls.
 */
#include "game/foundation/scenes/BackgroundAudioController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"

namespace game {

namespace {

constexpr float menuLoud = 0.7f, menuQuiet = 0, matchLoud = 0, matchQuiet = 0.2f;
constexpr float fadeStepClamp = 0.03f;

void playRandom(eng::AudioSource* source, const std::vector<BackgroundAudioController::Clip>& clips, float volume) {
    if (!source) return;
    source->volume = volume;
    source->stop();
    // With no candidates the track stays stopped, its volume already set.
    if (clips.empty()) return;
    source->clip = clips[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(clips.size())))];
    source->play();
}

}  // namespace

eng::Ref<BackgroundAudioController> BackgroundAudioController::_i;

void BackgroundAudioController::Init() {
    // A missing template leaves the reference null, so the next call tries again.
    if (_i) return;
    eng::GameObject* source = eng::Resources::loadTemplate(templateName);
    if (!source) return;
    eng::GameObject& copy = eng::instantiate(*source);
    _i = copy.get<BackgroundAudioController>();
    eng::keepAcrossLoads(copy);
}

BackgroundAudioController* BackgroundAudioController::i() {
    Init();
    return _i.get();
}

void BackgroundAudioController::start() {
    playRandom(AudioSource.get(), LoudAudioClip, 1);
    playRandom(SilentAudioSource.get(), SilentAudioClip, 0);
    // From volumes 1 and 0, this eases to 0.7 and 0 in the menu mix, or to 0 and 0.2 in the match
    // mix.
    UpdateSound(0.3f);
}

void BackgroundAudioController::EnableSound(bool enable) {
    Enable = enable;
    if (enable)
        UpdateSound(VolumeUpDuration, VolumeUpCurve);
    else
        UpdateSound(VolumeDownDuration, VolumeDownCurve);
}

void BackgroundAudioController::PlayTing() {
    if (DefaultAudioSource) DefaultAudioSource->playOneShot(TingAudioClip);
}

void BackgroundAudioController::PlayReady() {
    if (DefaultAudioSource) DefaultAudioSource->playOneShot(ReadyAudioClip);
}

void BackgroundAudioController::UpdateSound(float duration, const eng::AnimationCurve&) {
    // An interrupted fade stops where it is; the new one starts from the volumes it left.
    eng::destroy(TweenAction.get());
    eng::destroy(TweenSilentAction.get());
    auto fade = [&](eng::Ref<eng::AudioSource> track, float target) -> eng::Ref<game::TweenAction> {
        if (!track) return {};
        float from = track->volume;
        // The tween outlives this call, so it captures copies and checks the track again at each
        // step. Fading from 0.7 to 0, t = 0.5 sets 0.35.
        auto& tween = TweenAction::addTweenAction(
            gameObject(), [track, from, target](float t) { if (track) track->volume = from + (target - from) * t; },
            {0, 1}, duration);
        tween.ignoreTimeScale(true).clampDeltaTime = fadeStepClamp;
        return tween;
    };
    TweenAction = fade(AudioSource, Enable ? menuLoud : matchLoud);
    TweenSilentAction = fade(SilentAudioSource, Enable ? menuQuiet : matchQuiet);
}

}  // namespace game
