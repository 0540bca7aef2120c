/*
 * Draws a string as textured quads inside its object's rectangle. Measuring and drawing both go
 * through layoutAt, which holds a single layout and rebuilds it when its key changes. Drawing then
 * aligns the block, sets each run on its line's baseline and adds missing textures to the
 * renderer, working in local units with y up until the corners are transformed.
 */
#include "engine/ui/Text.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/ui/Fonts.hpp"

namespace eng {

const TextLayout& Text::layoutAt(float wrapWidth) const {
    // The text goes last, so a '|' inside it cannot pass for a separator.
    std::string key = fmt::format("{}|{}|{}|{}|{}", fontSize_, wrapWidth, lineSpacing_, richText_, text_);
    if (key != layoutKey_) {
        layout_ = TextLayout::build(richText_ ? RichText::parse(text_) : RichText::plain(text_), fontSize_, wrapWidth,
                                    lineSpacing_);
        layoutKey_ = std::move(key);
    }
    return layout_;
}

const TextLayout& Text::layout() const {
    RectTransform* rt = rectTransform();
    return layoutAt(wrap_ && rt ? rt->rect().width : 0);
}

Vec2 Text::preferredSize() const {
    // Copied out first, because layout() may rebuild the cached layout this reference points to.
    float width = layoutAt(0).size().x;
    return {width, layout().size().y};
}

void Text::draw(DrawContext& context) {
    RectTransform* rt = rectTransform();
    if (!isActiveAndEnabled() || !rt || text_.empty()) return;
    Color base = drawColor();
    const TextLayout& l = layout();
    Rect r = rt->rect();
    Affine2 m = transform().localToWorld();
    Affine2 toPixels = context.worldToPixels() * m;
    // Rasterise at the size the text covers on screen, so it stays sharp at any canvas scale.
    float pixelScale = std::hypot(toPixels.a, toPixels.b);
    if (pixelScale <= 0) return;
    float fx = horizontalFraction(alignment_), fy = verticalFraction(alignment_);
    // Middle, height 100 at y 0, block 40: 100 - 60 * 0.5 = 70, so the block spans 70 down to 30.
    float blockTop = r.y + r.height - (r.height - l.size().y) * (1 - fy);
    for (const TextLayout::Line& line : l.lines()) {
        float lineLeft = r.x + (r.width - line.width) * fx;
        for (const TextLayout::Run& run : line.runs) {
            // Size 24 at scale 1.5 is rasterised at 36 pixels; the measurements below divide by
            // 1.5 to return to local units.
            int px = std::max(1, int(std::lround(run.size * pixelScale)));
            std::string key = fmt::format("text:{}:{}{}:{}", px, run.bold, run.italic, run.text);
            if (!context.renderer().hasTexture(key)) {
                Pixmap pixels = Fonts::render(run.text, px, run.bold, run.italic);
                if (pixels.empty()) continue;
                context.renderer().addTexture(key, pixels);
            }
            Vec2 size = Fonts::measure(run.text, px, run.bold, run.italic) / pixelScale;
            float ascent = Fonts::ascent(px) / pixelScale;
            // A run smaller than the line's largest starts lower, so their baselines meet.
            float top = blockTop - line.top - line.baseline + ascent;
            // Whole canvas units at whole-pixel scales keep glyphs on the pixel grid.
            float left = std::round(lineLeft + run.x), bottom = std::round(top - size.y);
            Rect box{left, bottom, size.x, size.y};
            // Markup replaces the colour, but the base alpha still multiplies in, so fading the
            // text fades tagged runs too.
            Color c = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * base.a} : base;
            context.quad({m.point(box.min()), m.point({box.x, box.y + box.height}), m.point(box.max()),
                          m.point({box.x + box.width, box.y})},
                         c, key);
        }
    }
}

}  // namespace eng
