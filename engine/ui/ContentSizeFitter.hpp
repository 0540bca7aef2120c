#pragma once
// Sizes its rect to what the text or layout group on the same object would like to be.
#include "engine/core/Component.hpp"
#include "engine/core/LayoutMarks.hpp"

namespace eng {

/// Per axis: leave the size alone, or set it to the preferred size (the layout pass applies it).
enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    FitMode horizontalFit() const { return horizontal_; }
    void setHorizontalFit(FitMode m) { changeLayoutInput(horizontal_, m); }
    FitMode verticalFit() const { return vertical_; }
    void setVerticalFit(FitMode m) { changeLayoutInput(vertical_, m); }

    /// Sets the rect's size from the object's preferred size.
    void fit();

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace eng
