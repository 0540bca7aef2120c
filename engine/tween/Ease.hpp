#pragma once
// Easing functions: how a tween's progress 0..1 maps to its blend 0..1.

namespace eng {

/// The ease families, each with its in, out and in-out shape.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// The eased blend for progress t (clamped to 0..1). Every ease gives 0 at 0 and 1 at 1; back and
/// elastic overshoot in between.
float applyEase(Ease ease, float t);

}  // namespace eng
