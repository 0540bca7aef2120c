/*
 * Registers a template whose root carries the music controller and whose three children each hold
 * one audio source. The cue source plays its clip through once, while the menu and match sources
 * loop. The builder hands the controller its sources, two clips apiece for menu and match, two cue
 * clips and the fade settings; playing them is left to the controller.
 */
#include "content/audio/BackgroundMusicTemplate.hpp"

#include "content/audio/Sounds.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Resources.hpp"
#include "game/foundation/scenes/BackgroundAudioController.hpp"

namespace content {

namespace {

eng::AudioSource& source(eng::GameObject& root, const char* name, bool loop) {
    auto& s = root.addChild(name).add<eng::AudioSource>();
    s.loop = loop;
    // Keeps the source from sounding by itself as soon as the object wakes.
    s.playOnAwake = false;
    return s;
}

}  // namespace

void registerBackgroundMusic() {
    eng::Resources::addTemplate(game::BackgroundAudioController::templateName, [] {
        auto root = eng::GameObject::createTemplate(game::BackgroundAudioController::templateName);
        auto& player = root->add<game::BackgroundAudioController>();
        player.DefaultAudioSource = source(*root, "Cues", false);
        player.AudioSource = source(*root, "Menu", true);
        player.SilentAudioSource = source(*root, "Match", true);
        player.LoudAudioClip = {eng::AudioClip::named(sound::menu1), eng::AudioClip::named(sound::menu2)};
        player.SilentAudioClip = {eng::AudioClip::named(sound::match1), eng::AudioClip::named(sound::match2)};
        player.TingAudioClip = eng::AudioClip::named(sound::ting);
        player.ReadyAudioClip = eng::AudioClip::named(sound::ready);
        player.TingSoundDelay = 0.6f;
        player.VolumeUpDuration = 1.2f;
        player.VolumeDownDuration = 0.8f;
        // Both curves run over a time of 0 to 1 and mirror each other; the lengths in seconds are
        // the separate durations above.
        player.VolumeUpCurve = eng::AnimationCurve::easeInOut(0, 0, 1, 1);
        player.VolumeDownCurve = eng::AnimationCurve::easeInOut(0, 1, 1, 0);
        return root;
    });
}

}  // namespace content
