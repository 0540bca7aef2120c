#pragma once
// Lines and runs of a text: word wrapping, line breaks and line spacing over styled spans.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/ui/RichText.hpp"

namespace eng {

/// A laid-out text in local units, measured with the font at whole sizes.
class TextLayout {
public:
    /// One styled run on a line.
    struct Run {
        std::string text;            ///< UTF-8 without line breaks
        float x = 0;                 ///< left edge from the line's start
        float width = 0;             ///< advance width
        int size = 0;                ///< font size in local units
        bool bold = false;           ///< bold face
        bool italic = false;         ///< italic face
        std::optional<Color> color;  ///< from the markup; none: the text's colour
    };
    /// One line.
    struct Line {
        std::vector<Run> runs;  ///< left to right
        float width = 0;        ///< without trailing blanks
        float top = 0;          ///< distance from the block's top down to the line's top
        float height = 0;       ///< line height with the spacing applied
        float baseline = 0;     ///< distance from the line's top down to its baseline
    };

    /// Lays out spans at `baseSize`, wrapping at `wrapWidth` (0 or less: only at line breaks).
    static TextLayout build(const std::vector<TextSpan>& spans, float baseSize, float wrapWidth, float lineSpacing);

    const std::vector<Line>& lines() const { return lines_; }
    /// The width of the widest line and the total height.
    Vec2 size() const { return size_; }

private:
    std::vector<Line> lines_;
    Vec2 size_;
};

}  // namespace eng
