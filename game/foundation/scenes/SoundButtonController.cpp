/*
 * Keeps the stored sound switch and the master volume in step, since both reading and writing the
 * switch apply it to the audio system. The toggle button builds on those static calls and picks
 * its picture from the stored value.
 */
#include "game/foundation/scenes/SoundButtonController.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

bool SoundButtonController::isSoundEnable() {
    // A missing entry counts as 1, so sound starts on; 0 or 2 reads as off.
    bool on = eng::store().getInt(soundKey, 1) == 1;
    _enableAudio(on);
    return on;
}

void SoundButtonController::enableSound(bool enable) {
    StoreWrite::setInt(soundKey, enable ? 1 : 0);
    _enableAudio(enable);
}

void SoundButtonController::_enableAudio(bool enable) {
    // With no audio system the volume is left alone; a later read of the switch applies it once
    // one exists.
    if (auto* audio = eng::AudioSystem::current()) audio->setMasterOn(enable);
}

void SoundButtonController::awake() {
    image_ = gameObject().get<eng::Image>();
    if (auto* button = gameObject().get<eng::Button>())
        button->onClick.addListener(*this, [self = eng::Ref<SoundButtonController>(this)] {
            if (self) self->clicked();
        });
    showState();
}

void SoundButtonController::clicked() {
    enableSound(!isSoundEnable());
    showState();
}

void SoundButtonController::showState() {
    if (image_) image_->setSprite(isSoundEnable() ? soundOn : soundOff);
}

}  // namespace game
