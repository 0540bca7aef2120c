#pragma once
// The press feedback of the game's buttons: a short bounce played in real time, a click sound, and
// the touched and clicked events. Driven by pointer events, or by polling the primary pointer.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace game {

class ButtonLurchController : public eng::Cloneable<ButtonLurchController> {
public:
    /// Raised on a completed click.
    eng::Event<> onClicked;
    /// Raised when a press begins on the button.
    eng::Event<> onTouched;
    /// Play the click sound on press.
    bool HasSound = true;
    /// True: pointer events drive the button; false: it polls the primary pointer each frame.
    bool animateonEventTrigger = true;
    /// The object that bounces; none: this object.
    eng::Ref<eng::Transform> LurchTransform;
    /// Play the bounce on press.
    bool Lurch = true;

    void awake() override;
    void onEnable() override;
    void update() override;
    /// The press: bounce, touched event, click sound (nothing while disabled).
    void onPointerEnter(const eng::PointerEventData* data);
    /// The click: the clicked event.
    void onPointerClicked(const eng::PointerEventData* data);

    /// Plays a clip of the player: started in game time when `useTimeScale`, else driven by real time
    /// until it ends, then `onComplete` one frame later.
    static eng::Routine PlayAnimation(eng::Ref<eng::Animation> animation, std::string clipName, bool useTimeScale,
                                      std::function<void()> onComplete);

private:
    bool pointerInside() const;
    eng::Ref<eng::Animation> anim_;
    std::shared_ptr<const eng::AnimationClip> clip_;
    std::shared_ptr<const eng::AudioClip> clickSound_;
    bool handon_ = false;
};

}  // namespace game
