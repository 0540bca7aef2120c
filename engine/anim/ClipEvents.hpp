#pragma once
// Delivers clip events to the components of the animated object.
#include <vector>

#include "engine/anim/AnimationClip.hpp"

namespace eng {

class GameObject;

/// Calls each event's handler on every component of the object that registers it; an event no
/// component handles logs an error. Takes copies so handlers may change the clips or the object.
void fireClipEvents(GameObject& object, const std::vector<ClipEvent>& events);

}  // namespace eng
