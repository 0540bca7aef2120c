#pragma once
// The root of a popup template: a full-screen dim that takes the pointer, the animator that opens
// and closes it in real time, the cover of the online button's stage, and its window panel.
#include <memory>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace content::ui {

/// Makes `root` a popup over the whole screen played by `animator`, with the "Window" panel of
/// `size` in its middle; returns the window.
eng::GameObject& popupWindow(eng::GameObject& root, std::shared_ptr<const eng::AnimatorController> animator,
                             eng::Vec2 size);

}  // namespace content::ui
