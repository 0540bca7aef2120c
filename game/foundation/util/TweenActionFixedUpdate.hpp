#pragma once
// A linear value tween stepped with the physics clock (for values that physics reads).
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace game {

class TweenActionFixedUpdate : public eng::Cloneable<TweenActionFixedUpdate> {
public:
    /// Adds a tween from `from` to `to` over `duration` physics seconds to the object.
    static TweenActionFixedUpdate& addTweenAction(eng::GameObject& object, std::function<void(float)> action,
                                                  float from, float to, float duration);

    /// Length in physics seconds.
    float duration = 0;
    /// x: the start value, y: the end value.
    eng::Vec2 range;
    /// Elapsed physics time.
    float currentTime = 0;
    /// Receives every value.
    std::function<void(float)> action;

    void start() override;
    void fixedUpdate() override;
};

}  // namespace game
