#pragma once
// The clocks of the frame: game time (scaled) and real time.
#include <cstdint>

namespace eng {

/// Read-only view of the engine's clocks, plus the time scale.
class Time {
public:
    /// Game seconds of this frame (the fixed step inside fixedUpdate); 0 while the time scale is 0.
    static float deltaTime();
    /// Real seconds of this frame.
    static float unscaledDeltaTime();
    /// Game seconds since the engine started.
    static double time();
    /// Real seconds since the engine started (not reset by scene loads).
    static double realtimeSinceStartup();
    /// Frames begun since the engine started.
    static std::int64_t frameCount();
    /// The physics step, 1/60 s of game time.
    static float fixedDeltaTime();
    static float timeScale();
    /// Negative or NaN values are refused with an error line; values above 100 are clamped.
    static void setTimeScale(float scale);
};

}  // namespace eng
