// Every test runs without a display or a sound card unless the caller chose drivers itself. Set here
// rather than as a CTest property, which splits a list of variables and keeps only the first.
#include <cstdlib>

namespace {

const bool kDriversChosen = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
