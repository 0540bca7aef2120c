#pragma once
// A UI picture: a sprite (or a plain colour rectangle) stretched, 9-sliced or partly filled.
#include <memory>

#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"

namespace eng {

/// Simple stretches the sprite over the rect; Sliced keeps the sprite's borders unstretched; Filled
/// shows a part of it (progress bars, cool-down dials).
enum class ImageType { Simple, Sliced, Filled };
/// How a filled image grows.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Cloneable<Image, Graphic> {
public:
    /// The sprite; none draws a rectangle in the colour.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    /// Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
    /// 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    /// The filled part, 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float a) { fillAmount_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    /// A radial fill turns clockwise.
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    /// Simple and filled images keep the sprite's aspect ratio inside the rect.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    /// A sliced image draws the middle between its borders (off: only the frame, for a shadow
    /// whose middle something opaque covers).
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on) { fillCenter_ = on; }
    /// Sizes the rect to the sprite's pixel size (one pixel per canvas unit).
    void setNativeSize();

    void draw(DrawContext& context) override;

private:
    /// The rect drawn into, in local units, after keeping the aspect ratio.
    Rect drawRect() const;
    void drawSliced(DrawContext& context, Rect r, const Affine2& m, Color color);
    void drawFilled(DrawContext& context, Rect r, const Affine2& m, Color color);

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace eng
