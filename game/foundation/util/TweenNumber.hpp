#pragma once
// A number that eases toward a target in game time: each frame covers the remaining distance at an
// even rate over the remaining time.
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class TweenNumber : public eng::Cloneable<TweenNumber> {
public:
    /// Adds the component to the object, resting at `value`.
    static TweenNumber& tweenNumber(eng::GameObject& object, float value);
    /// Heads for `to` over `duration` game seconds; at once (without a change callback) when duration <= 0.
    void setValueTo(float to, float duration);

    /// The current value.
    float param = 0;
    /// The target.
    float valueTo = 0;
    /// Game seconds left.
    float duration = 0;
    /// Receives the value every frame it moves.
    std::function<void(float)> onParamChanged;

    void update() override;
};

}  // namespace game
