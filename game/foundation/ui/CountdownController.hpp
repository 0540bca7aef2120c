#pragma once
// A text that counts a duration down as minutes and seconds and raises its finish event at zero
// (the revive offer's ten seconds). Used once: an owner wanting a new count adds a fresh one.
#include <limits>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class CountdownController : public eng::Cloneable<CountdownController> {
public:
    CountdownController();
    CountdownController(const CountdownController& other);

    /// The span counted down, in seconds.
    float duration = 0;
    /// True: counts game time; false: real time.
    bool useTimeScale = true;
    /// Raised once when the remaining time reaches zero.
    eng::Event<> onCountFinish;
    /// Where the time is shown; the text on the same object when none is set at start.
    eng::Ref<eng::Text> text;
    /// While true, neither counting nor refreshing happens.
    bool stop = false;
    /// The settings a copy carries; the text and the listeners belong to each countdown's own object.
    static constexpr auto copyableFields() {
        return std::tuple{&CountdownController::duration, &CountdownController::useTimeScale,
                          &CountdownController::stop};
    }

    /// Remaining time becomes the duration less `latency`.
    void resetTime(float latency);
    /// The remaining time, NaN until armed.
    float currentTime() const { return currentTime_; }
    /// "mm:ss", or "hh:mm:ss" from a whole hour on; fractions dropped; negative times show as 0.
    static std::string secondsToString(float time);
    /// Handler: destroys the given object (scene data binds it as "Destroy").
    void destroyTarget(eng::Ref<eng::GameObject> target);

    void start() override;
    void update() override;

private:
    void refresh();
    float currentTime_ = std::numeric_limits<float>::quiet_NaN();
    int jumpFrame_ = 2;
};

}  // namespace game
