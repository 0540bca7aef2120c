#pragma once
// The screen's size in pixels and its dots per inch, with overrides for tests.

namespace eng {

class Screen {
public:
    static int width();
    static int height();
    /// Dots per inch; 0 when the display cannot tell.
    static float dpi();
    /// Set by the window backend when the window is made or resized, and by tests.
    static void set(int width, int height, float dpi);
};

}  // namespace eng
