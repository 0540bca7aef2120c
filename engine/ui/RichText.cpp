/*
 * Turns markup into styled runs with a single scan. Text collects until a known tag closes the
 * run, which is emitted in the style held before that tag; the tag's style then applies to what
 * follows. Unknown tags never end a run, so they stay in it as text.
 */
#include "engine/ui/RichText.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {
// Colours and sizes are stacks, so a closing tag brings back the enclosing value. Bold and italic
// only need a nesting depth.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

// Adds text in the current style, merging it into the previous span when the styles match, so
// neighbouring spans always differ in style. Text made only of carriage returns adds nothing.
void append(std::vector<TextSpan>& out, const Style& s, std::string_view text) {
    if (text.empty()) return;
    TextSpan span;
    if (!s.colors.empty()) span.color = s.colors.back();
    if (!s.sizes.empty()) span.size = s.sizes.back();
    span.bold = s.bold > 0;
    span.italic = s.italic > 0;
    for (char c : text)
        if (c != '\r') span.text += c;
    if (span.text.empty()) return;
    if (!out.empty()) {
        TextSpan& last = out.back();
        if (last.color == span.color && last.size == span.size && last.bold == span.bold && last.italic == span.italic) {
            last.text += span.text;
            return;
        }
    }
    out.push_back(std::move(span));
}

// Applies one tag (the text between < and >); false when it is not a tag we know.
bool applyTag(std::string_view tag, Style& s) {
    auto popIf = [](auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;  // a closing tag with nothing open is dropped, not shown
    };
    if (tag == "b") return ++s.bold, true;
    if (tag == "i") return ++s.italic, true;
    if (tag == "/b") return s.bold = s.bold > 0 ? s.bold - 1 : 0, true;
    if (tag == "/i") return s.italic = s.italic > 0 ? s.italic - 1 : 0, true;
    if (tag == "/color") return popIf(s.colors);
    if (tag == "/size") return popIf(s.sizes);
    if (tag.starts_with("color=")) {
        auto c = RichText::parseColor(tag.substr(6));
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string_view v = tag.substr(5);
        float size = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
        // from_chars also reads "inf" and "nan", which no text can be drawn at.
        if (ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(size) || size <= 0) return false;
        s.sizes.push_back(size);
        return true;
    }
    return false;
}
}  // namespace

std::optional<Color> RichText::parseColor(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    // Seven characters are # with six digits, nine are # with eight.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t v = 0;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), v, 16);
    // Parsing must reach the end of the text: "#12345G" stops at the G and is refused.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 7) return Color::hex(v);
    // The last two digits are alpha: 11223380 splits into colour 112233 and alpha 0x80 / 255,
    // about 0.5.
    return Color::hex(v >> 8, (v & 0xff) / 255.0f);
}

std::vector<TextSpan> RichText::parse(std::string_view markup) {
    std::vector<TextSpan> out;
    Style style;
    std::size_t textStart = 0, i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            std::size_t close = markup.find('>', i + 1);
            std::size_t nextOpen = markup.find('<', i + 1);
            // A tag must close before the next <, so in "a < b <i>" the first < is plain text and
            // the second still opens a tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                // The tag is tried on a copy because the text before it still has to be emitted in
                // the old style.
                Style trial = style;
                if (applyTag(markup.substr(i + 1, close - i - 1), trial)) {
                    append(out, style, markup.substr(textStart, i - textStart));
                    style = std::move(trial);
                    i = textStart = close + 1;
                    continue;
                }
            }
        }
        // textStart stays put here, so a < that opened no known tag remains in the pending run.
        ++i;
    }
    append(out, style, markup.substr(textStart));
    return out;
}

std::vector<TextSpan> RichText::plain(std::string_view text) {
    std::vector<TextSpan> out;
    append(out, Style{}, text);
    return out;
}

}  // namespace eng
