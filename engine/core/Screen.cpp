/*
 * Keeps one process-wide size and density, 1280 by 720 at 96 until set is called; a negative or
 * NaN density is stored as 0.
 */
#include "engine/core/Screen.hpp"

namespace eng {
namespace {
int w = 1280, h = 720;
float d = 96;
}  // namespace

int Screen::width() { return w; }
int Screen::height() { return h; }
float Screen::dpi() { return d; }
void Screen::set(int width, int height, float dpi) {
    w = width;
    h = height;
    d = dpi > 0 ? dpi : 0;
}

}  // namespace eng
