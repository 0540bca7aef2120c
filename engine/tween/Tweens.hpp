#pragma once
// Starting tweens on objects: moves, paths, scale, rotation, colour, shakes and plain values.
#include <functional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"

namespace eng {

/// The shape of a waypoint path.
enum class PathShape {
    Linear,  ///< straight segments
    Curved,  ///< a smooth curve through every waypoint
};

/// The tween facility. Each call starts a tween at once (in game time; chain `.realTime()` and the
/// rest on the result). Targets are held by handle: once swept their tweens end silently. Positions
/// are world positions; scale and angle are local.
class Tweens {
public:
    /// Moves to a world point over `seconds`.
    static Tween moveTo(GameObject& target, Vec2 to, float seconds);
    /// Moves to a world point at `speed` units per second.
    static Tween moveToAtSpeed(GameObject& target, Vec2 to, float speed);
    /// Moves by a world x distance over `seconds`.
    static Tween moveX(GameObject& target, float dx, float seconds);
    /// Runs through world waypoints over `seconds`, at even speed along the path: the target is placed
    /// on the first one when the tween begins. A path of one point or of no length goes to its end
    /// once and completes, however it loops. Back-and-forth is `loops(n, LoopType::PingPong)`.
    static Tween path(GameObject& target, std::vector<Vec2> waypoints, float seconds, PathShape shape = PathShape::Linear);
    /// The same at `speed` units per second.
    static Tween pathAtSpeed(GameObject& target, std::vector<Vec2> waypoints, float speed,
                             PathShape shape = PathShape::Linear);
    /// Scales to a local scale.
    static Tween scaleTo(GameObject& target, Vec2 to, float seconds);
    /// Turns to a local angle in degrees (no wrapping: 0 to 720 turns twice).
    static Tween rotateTo(GameObject& target, float degrees, float seconds);
    /// Tints every Tintable component of the target to a colour.
    static Tween colorTo(GameObject& target, Color to, float seconds);
    /// Fades every Tintable component of the target to an alpha.
    static Tween alphaTo(GameObject& target, float alpha, float seconds);
    /// Shakes the local position by up to `strength` units, `vibrato` jolts per second, fading out,
    /// and ends where it started.
    static Tween shake(GameObject& target, float seconds, float strength, float vibrato = 10);
    /// Runs a value from `from` to `to`, calling `step` with it every frame; `owner` ends it by dying
    /// (and is what killTweens names).
    static Tween value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> step);

    /// Stops every tween on that object without completing them.
    static void killTweens(const GameObject& target);
};

}  // namespace eng
