#pragma once
// DejaVu Sans through SDL_ttf: measuring and rasterising runs of text at a pixel size.
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/render/Pixmap.hpp"

namespace eng {

/// The game's one typeface in regular, bold, italic and bold italic, opened once per pixel size. When
/// the font files are missing every call logs once and measures zero.
class Fonts {
public:
    /// Width and height in pixels of a run (no line breaks) at that size.
    static Vec2 measure(std::string_view utf8, int pixelSize, bool bold, bool italic);
    /// The distance between baselines of consecutive lines at that size.
    static float lineSkip(int pixelSize);
    /// The height above the baseline at that size.
    static float ascent(int pixelSize);
    /// The run drawn in white on clear pixels (tinted when drawn).
    static Pixmap render(std::string_view utf8, int pixelSize, bool bold, bool italic);
    /// Closes every font (engine shutdown).
    static void closeAll();
};

}  // namespace eng
