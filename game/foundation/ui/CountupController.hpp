#pragma once
// A text that counts elapsed time up as minutes and seconds until stopped.
#include <limits>

#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class CountupController : public eng::Cloneable<CountupController> {
public:
    /// True: counts game time; false: real time.
    bool useTimeScale = true;
    /// Elapsed seconds.
    float currentTime = 0;
    /// Where the time is shown (set by the scene).
    eng::Ref<eng::Text> text;
    /// While true, the time stands and the text is not refreshed.
    bool stop = false;

    /// Restarts counting from `latency` seconds.
    void resetTime(float latency);
    /// Stops counting.
    void stopCount() { stop = true; }
    /// Always "mm:ss": the minutes wrap at each full hour.
    static std::string secondsToString(float time);

    void start() override;
    void update() override;
};

}  // namespace game
