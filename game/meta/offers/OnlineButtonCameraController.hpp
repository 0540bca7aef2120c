#pragma once
// The camera that draws the online button's stage over the start screen. It draws after everything
// else, so it is switched off while any screen that covers the button is open.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"

namespace game {

class OnlineButtonCameraController : public eng::Cloneable<OnlineButtonCameraController> {
public:
    /// The stage's camera: the one below the rig, taken when the rig is created.
    static inline eng::Ref<eng::Camera> camera;
    /// 0 while no cover is open; each open cover takes 1 away.
    static inline int count = 0;

    /// A cover closed (true) or opened (false); the camera shows exactly while no cover is open.
    static void Show(bool show);
    /// Takes the camera below and shows or hides it by the covers open now.
    void awake() override;

private:
    static void apply();
};

}  // namespace game
