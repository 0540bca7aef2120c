#pragma once
// The start screen's one guide step: a pointer at the play button, done at the first touch on it.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/foundation/ui/RectTransformTouch.hpp"

namespace game {

class PlayButtonGuideController : public eng::Cloneable<PlayButtonGuideController> {
public:
    /// The touch area laid over the play button.
    eng::Ref<RectTransformTouch> playTouchGuideButton;
    /// What points at the button.
    eng::Ref<eng::GameObject> playTouchGuideView;
    /// Raised once, at the first touch inside the area after the step was enabled.
    eng::Event<> onGuideCompleted;

    /// Listens to the area and shows the pointer.
    void onEnable() override;
    /// Stops listening.
    void onDisable() override;

private:
    eng::ListenerToken itemTouched_{};
};

}  // namespace game
