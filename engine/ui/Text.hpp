#pragma once
// A UI text: markup, size, colour, alignment, wrapping and line spacing, drawn with DejaVu Sans.
#include <string>

#include "engine/core/LayoutMarks.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PreferredSize.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "engine/ui/TextLayout.hpp"

namespace eng {

/// Text laid out in its object's rectangle. Each run is drawn from a texture cached under its string
/// and size, so an unchanged text costs no rasterising.
class Text : public Cloneable<Text, Graphic>, public PreferredSize {
public:
    /// The string, with markup when rich text is on; "\n" breaks lines, "\r" is not drawn.
    const std::string& text() const { return text_; }
    void setText(std::string t) { changeLayoutInput(text_, std::move(t)); }
    /// Font size in canvas units.
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { changeLayoutInput(fontSize_, s > 0 ? s : fontSize_); }
    /// Where the block sits in the rectangle.
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { changeLayoutInput(alignment_, a); }
    /// Wrap at the rectangle's width (off: lines run on past it).
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { changeLayoutInput(wrap_, on); }
    /// Multiplies the distance between lines.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { changeLayoutInput(lineSpacing_, s); }
    /// Whether tags are interpreted.
    bool richText() const { return richText_; }
    void setRichText(bool on) { changeLayoutInput(richText_, on); }

    /// The layout at the current rectangle's width.
    const TextLayout& layout() const;
    /// Unwrapped width; height wrapped at the current width.
    Vec2 preferredSize() const override;

    void draw(DrawContext& context) override;

private:
    const TextLayout& layoutAt(float wrapWidth) const;

    std::string text_;
    float fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool richText_ = true;

    // Laying out again only when something it depends on changed.
    mutable TextLayout layout_;
    mutable std::string layoutKey_;
};

}  // namespace eng
