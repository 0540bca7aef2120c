#pragma once
// A value tween: calls `action` with a value running from range.x to range.y over `duration`, in
// game time (freezing at time scale 0) or real time, along an optional curve. It removes itself
// when done; destroying it earlier stops it without `onFinish`.
#include <functional>
#include <optional>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace game {

class TweenAction : public eng::Cloneable<TweenAction> {
public:
    /// Adds a tween to the object. onStart, onFinish, onDestroyAction and clampDeltaTime may still be
    /// set on the result in the same frame: nothing happens before the tween starts.
    static TweenAction& addTweenAction(eng::GameObject& object, std::function<void(float)> action, eng::Vec2 range,
                                       float duration, std::optional<eng::AnimationCurve> curve = std::nullopt);
    /// Runs on real time when set; returns the tween for chaining.
    TweenAction& ignoreTimeScale(bool flag);

    /// Length in seconds of its clock.
    float duration = 0;
    /// x: the start value, y: the end value.
    eng::Vec2 range;
    /// Maps normalised time to the interpolation factor (unclamped, so it may overshoot); none: linear.
    std::optional<eng::AnimationCurve> curve;
    /// Runs on real time instead of game time.
    bool _ignoreTimeScale = false;
    /// Elapsed time of the tween.
    float currentTime = 0;
    /// Receives every value.
    std::function<void(float)> action;
    /// Runs once when the tween starts, before the first value.
    std::function<void()> onStart;
    /// Runs once after the end value was delivered.
    std::function<void()> onFinish;
    /// Runs when the tween is destroyed, finished or not.
    std::function<void()> onDestroyAction;
    /// Above 0: each step's delta is clamped to [0, clampDeltaTime]; -1: no clamp.
    float clampDeltaTime = -1;

    void start() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace game
