#pragma once
// Timed lines over the frame, for judging aim and physics by eye. They are drawn only while the
// debug-draw setting is on (off by default), so a player never sees them.
#include <vector>

#include "engine/core/Math.hpp"

namespace eng {

class DrawContext;

class DebugDraw {
public:
    /// One timed line.
    struct Line {
        Vec2 from;     ///< world start
        Vec2 to;       ///< world end
        Color color;   ///< its colour
        double until;  ///< game time at which it goes
    };

    /// Whether lines are drawn.
    static bool enabled();
    /// Switches the drawing on or off; the lines keep their times either way.
    static void setEnabled(bool on);
    /// A line in world units, shown for `seconds` of game time.
    static void line(Vec2 from, Vec2 to, Color color, float seconds);
    /// The lines still showing.
    static std::vector<Line> lines();
    /// Draws the lines still showing when the setting is on (the render pass calls it last).
    static void draw(DrawContext& context);
};

}  // namespace eng
