#pragma once
// The UI's motion: the button bounce "Lurch" and the popups' open and close animator.
#include <memory>

#include "engine/anim/AnimatorController.hpp"

namespace content {

/// Registers the clip "Lurch".
void registerUiClips();

/// The popup animator: bool "show"; opens (dim fades in, the child `window` scales in with an
/// overshoot) and closes, the close's end calling `closeHandler` ("fullyHide" or "DestroyPopupObject";
/// none when empty).
std::shared_ptr<const eng::AnimatorController> popupAnimator(const char* closeHandler, const char* window = "Window");

}  // namespace content
