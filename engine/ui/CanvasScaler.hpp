#pragma once
// How many screen pixels a canvas unit covers: a reference resolution and a width/height match.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace eng {

/// On a root canvas: the canvas is `referenceResolution` units large when the screen is that many
/// pixels; on other screens it scales by the width ratio (match 0), the height ratio (match 1) or their
/// geometric blend. Matching the height by default keeps the canvas 720 units tall, the same as the
/// default camera's view, so one canvas unit is one world unit on every aspect ratio.
class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    /// The screen size the layout is authored for.
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r) { referenceResolution_ = r; }
    /// 0 follows the width, 1 the height.
    float match() const { return match_; }
    void setMatch(float m) { match_ = m < 0 ? 0 : (m > 1 ? 1 : m); }
    /// Sprite pixels per canvas unit for sliced borders and drag thresholds.
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void setReferencePixelsPerUnit(float p) { referencePixelsPerUnit_ = p; }

    /// Screen pixels per canvas unit on a screen of that size.
    float scaleFactor(float screenWidth, float screenHeight) const;

private:
    Vec2 referenceResolution_{1280, 720};
    float match_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace eng
