#pragma once
// The text markup: colour, size, bold and italic tags turned into runs of one style.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace eng {

/// A stretch of text in one style.
struct TextSpan {
    std::string text;            ///< UTF-8, line breaks included, carriage returns removed
    std::optional<Color> color;  ///< from a colour tag; none: the text's own colour
    float size = 0;              ///< from a size tag; 0: the text's own size
    bool bold = false;           ///< inside <b>
    bool italic = false;         ///< inside <i>
    bool operator==(const TextSpan&) const = default;
};

class RichText {
public:
    /// Splits markup into spans. Known tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color="#rrggbb">,
    /// </color>, <size=N>, </size>, <b>, </b>, <i>, </i>. Anything else that looks like a tag is text;
    /// a closing tag with nothing open is dropped; tags left open run to the end.
    static std::vector<TextSpan> parse(std::string_view markup);
    /// The whole text as one span, tags not interpreted (carriage returns still removed).
    static std::vector<TextSpan> plain(std::string_view text);
    /// A colour from "#RRGGBB" or "#RRGGBBAA" (quotes allowed around it).
    static std::optional<Color> parseColor(std::string_view text);
};

}  // namespace eng
