#pragma once
// The banner that warns of the boss: it comes with a scream and goes a little after its entrance
// has played.
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class BossSpawnAlertController : public eng::Cloneable<BossSpawnAlertController> {
public:
    /// Kept with the banner's timing; the entrance clip sets its own pace.
    float DelayToShow = 0;
    /// Game seconds the banner stays once its entrance has played.
    float DelayToHide = 1.5f;
    /// Played once when the banner comes.
    std::shared_ptr<const eng::AudioClip> ScreamSound;
    /// Where the scream plays.
    eng::Ref<eng::AudioSource> audioSource;
    /// The banner's animator (bool "show").
    eng::Ref<eng::Animator> anim;

    BossSpawnAlertController();

    /// Shows the banner and screams.
    void Show();
    /// Handler (the entrance clip's end): lowers the banner DelayToHide game seconds later.
    void Hide();
};

}  // namespace game
