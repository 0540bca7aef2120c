/*
 * Creates the effects player on first use and keeps it in a static handle, so callers of i() need
 * no set-up of their own.
 */
#include "game/foundation/scenes/SoundController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"

namespace game {

eng::Ref<SoundController> SoundController::_i;

void SoundController::InitSound() {
    // Tests the handle, so repeated calls share one player and one source.
    if (_i) return;
    eng::GameObject& o = eng::GameObject::create("Sound Controller");
    SoundController& c = o.add<SoundController>();
    _i = c;
    eng::keepAcrossLoads(o);
    auto& source = o.add<eng::AudioSource>();
    source.playOnAwake = false;
    c.AudioSource = source;
}

SoundController& SoundController::i() {
    InitSound();
    return *_i;
}

}  // namespace game
