#pragma once
// The trajectory preview on an archer's bow: a row of dots placed where a projectile launched from
// the preview's position would be at evenly spaced moments of its flight.
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class BowGuideController : public eng::Cloneable<BowGuideController> {
public:
    /// One dot (a template or an inactive object) carrying a picture; cloned once per dot.
    eng::Ref<eng::GameObject> dotTemplate;
    /// Number of dots; fewer than 2 shows no preview.
    int numberOfDot = 12;
    /// Flight seconds that the last dot stands for.
    float previewTime = 0.6f;
    /// Dot size along the row, over 0..1.
    eng::AnimationCurve scaleCurve = eng::AnimationCurve::linear(0, 1, 1, 0.4f);
    /// Dot opacity factor along the row, over 0..1.
    eng::AnimationCurve colorCurve = eng::AnimationCurve::linear(0, 1, 1, 0);

    /// The dots, created on first use (and again when `numberOfDot` changed).
    const std::vector<eng::Ref<eng::GameObject>>& dots();
    /// Shows the flight of a launch at velocity `v` under acceleration `a` (world units), in `colour`.
    void preview(eng::Vec2 v, eng::Vec2 a, eng::Color colour);
    /// Hides the preview.
    void hide();

private:
    // Handles, so that a clone of the preview keeps its own copies of the dots.
    std::vector<eng::Ref<eng::GameObject>> dots_;
};

}  // namespace game
