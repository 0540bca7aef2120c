#include "engine/ui/CanvasScaler.hpp"

#include <cmath>

namespace eng {

float CanvasScaler::scaleFactor(float screenWidth, float screenHeight) const {
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    // Blending in log space makes a match of 0.5 treat widening and heightening alike.
    float lw = std::log2(screenWidth / referenceResolution_.x), lh = std::log2(screenHeight / referenceResolution_.y);
    return std::exp2(lw + (lh - lw) * match_);
}

}  // namespace eng
