#pragma once
// Keeps its rect at a width-to-height ratio.
#include "engine/core/Component.hpp"
#include "engine/core/LayoutMarks.hpp"

namespace eng {

/// WidthControlsHeight and HeightControlsWidth adjust one side; FitInParent and EnvelopeParent size the
/// rect to the largest that fits inside, or the smallest that covers, the parent, centred on it.
enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class RatioFitter : public Cloneable<RatioFitter> {
public:
    AspectMode mode() const { return mode_; }
    void setMode(AspectMode m) { changeLayoutInput(mode_, m); }
    /// Width divided by height.
    float aspectRatio() const { return aspectRatio_; }
    void setAspectRatio(float r) { changeLayoutInput(aspectRatio_, r > 0 ? r : aspectRatio_); }

    /// Applies the ratio (the layout pass calls it).
    void fit();

private:
    AspectMode mode_ = AspectMode::None;
    float aspectRatio_ = 1;
};

}  // namespace eng
