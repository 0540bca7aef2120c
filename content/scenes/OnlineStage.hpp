#pragma once
// The start screen's online button as a little stage: stick figures run across its screen, drawn by
// a camera of their own that the screens covering the button switch off.
#include "engine/core/GameObject.hpp"

namespace content {

/// The layer of the stage's figures: only the stage's camera draws it.
inline constexpr int kOnlineStageLayer = 20;
/// The stage's screen inside the button's round face, in canvas units.
inline constexpr float kOnlineScreenWidth = 68, kOnlineScreenHeight = 50;

/// Makes the scene's main camera, which leaves the stage's layer out; call it before any other
/// camera of the scene is made, since the first camera made is the main one.
void mainCamera();

/// Turns the button's face into the stage's screen and builds the stage behind it: the figures,
/// their camera and its fitting to the screen. `hud` is the button's root canvas: when its shape
/// changes with the window, the camera is fitted again.
void onlineStage(eng::GameObject& button, eng::GameObject& hud);

}  // namespace content
