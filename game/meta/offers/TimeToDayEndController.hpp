#pragma once
// A clock of the time left until local midnight, when the next day's first-play bonus comes.
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class TimeToDayEndController : public eng::Cloneable<TimeToDayEndController> {
public:
    TimeToDayEndController();

    /// Shows the time at once, then refreshes it every second of game time.
    void start() override;
    /// Handler "UpdateView": writes the time left today into the text, while the clock is shown.
    void UpdateView();

    /// The local wall-clock time from that moment (Unix milliseconds) to the next local midnight,
    /// as hours, minutes and whole seconds ("5:03:09"; hours are not padded; midnight is "0:00:00").
    static std::string timeToDayEnd(std::int64_t unixMs);

private:
    /// The clock's text: its own, or the first below it; found on first use.
    eng::Ref<eng::Text> _text;
};

}  // namespace game
