#pragma once
// The barrier panel of the try-out and the two-player match: a board on a post in the middle of the
// arena, rising when it is shown and turning like a turnstile while its animator's "Rotate" is set.
#include "engine/core/GameObject.hpp"

namespace content {

/// Adds the panel, inactive, standing on the ground in the middle of `arenaSafe`.
eng::GameObject& barrierPanel(eng::GameObject& arenaSafe);

}  // namespace content
