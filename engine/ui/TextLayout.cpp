/*
 * Breaks styled spans into lines of runs in three passes. Spans are first cut into words and line
 * breaks; the words are then placed left to right, wrapping where needed and joining neighbours of
 * equal style; finally each line gets its width, height, baseline and top, with the largest run
 * setting the vertical measures.
 */
#include "engine/ui/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Fonts.hpp"

namespace eng {
namespace {
struct Piece {
    std::string text;  // a word with the blanks after it, or "\n"
    // Points into the spans given to build, so a piece must not outlive them.
    const TextSpan* span;
    int size;
};

float width(const std::string& text, const Piece& p) { return Fonts::measure(text, p.size, p.span->bold, p.span->italic).x; }

// For blanks alone, npos + 1 wraps to 0 and the result is empty.
std::string trimmedEnd(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
}  // namespace

TextLayout TextLayout::build(const std::vector<TextSpan>& spans, float baseSize, float wrapWidth, float lineSpacing) {
    std::vector<Piece> pieces;
    for (const TextSpan& span : spans) {
        int size = std::max(1, int(std::lround(span.size > 0 ? span.size : baseSize)));
        const std::string& t = span.text;
        std::size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                pieces.push_back({"\n", &span, size});
                ++i;
                continue;
            }
            std::size_t end = t.find_first_of(" \n", i);
            // Blanks stay with the word before them: "a  b" gives "a  " and "b". Leading blanks
            // form their own piece.
            end = end == std::string::npos ? t.size() : t.find_first_not_of(' ', end);
            if (end == std::string::npos) end = t.size();
            pieces.push_back({t.substr(i, end - i), &span, size});
            i = end;
        }
    }

    TextLayout out;
    out.lines_.emplace_back();
    auto lineWidth = [](const Line& l) {
        return l.runs.empty() ? 0.0f : l.runs.back().x + l.runs.back().width;
    };
    for (const Piece& p : pieces) {
        if (p.text == "\n") {
            out.lines_.emplace_back();
            out.lines_.back().height = float(p.size);  // an empty line still takes the break's height
            continue;
        }
        Line& line = out.lines_.back();
        float wordWidth = width(trimmedEnd(p.text), p);
        // The new word's trailing blanks don't count, and a line's first word stays even when too
        // wide. At width 100, a line at 60 takes a word of 40 but not one of 41.
        if (wrapWidth > 0 && !line.runs.empty() && lineWidth(line) + wordWidth > wrapWidth + 0.01f)
            out.lines_.emplace_back();
        // Fetched again, since emplace_back can move the lines and leave `line` dangling.
        Line& target = out.lines_.back();
        Run* last = target.runs.empty() ? nullptr : &target.runs.back();
        if (last && last->size == p.size && last->bold == p.span->bold && last->italic == p.span->italic &&
            last->color == p.span->color) {
            last->text += p.text;
            last->width = width(last->text, p);
        } else {
            target.runs.push_back({p.text, lineWidth(target), width(p.text, p), p.size, p.span->bold, p.span->italic,
                                   p.span->color});
        }
    }

    float top = 0;
    int fallbackSize = std::max(1, int(std::lround(baseSize)));
    for (Line& line : out.lines_) {
        if (!line.runs.empty()) {
            Run& last = line.runs.back();
            line.width = last.x + Fonts::measure(trimmedEnd(last.text), last.size, last.bold, last.italic).x;
        }
        // Until overwritten below, an empty line's height holds its break's font size. An empty
        // first line has 0 and takes the base size, so even an empty text is one line high.
        int largest = line.runs.empty() ? (line.height > 0 ? int(line.height) : fallbackSize) : 0;
        for (const Run& r : line.runs) largest = std::max(largest, r.size);
        line.height = Fonts::lineSkip(largest) * lineSpacing;
        // Not scaled by lineSpacing, which only moves the lines that follow.
        line.baseline = Fonts::ascent(largest);
        line.top = top;
        top += line.height;
        out.size_.x = std::max(out.size_.x, line.width);
    }
    out.size_.y = top;
    return out;
}

}  // namespace eng
