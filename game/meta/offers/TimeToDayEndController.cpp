#include "game/meta/offers/TimeToDayEndController.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/LocalClock.hpp"

namespace game {

namespace {
constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
}  // namespace

TimeToDayEndController::TimeToDayEndController() {
    static const bool registered = [] {
        eng::Handlers::add("UpdateView", &TimeToDayEndController::UpdateView);
        return true;
    }();
    (void)registered;
}

void TimeToDayEndController::start() {
    invokeRepeating("UpdateView", 0, 1);
}

std::string TimeToDayEndController::timeToDayEnd(std::int64_t unixMs) {
    // The clock on the wall, not the time that will pass: on the day the clocks change, midnight is
    // still as far away as the wall clock says.
    const std::int64_t local = unixMs + eng::LocalClock::localOffsetMs(unixMs);
    const std::int64_t intoDay = ((local % kDayMs) + kDayMs) % kDayMs;
    // Whole seconds, the fraction dropped; midnight itself reads 0:00:00, not a full day.
    const std::int64_t seconds = (kDayMs - intoDay) / 1000 % (kDayMs / 1000);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void TimeToDayEndController::UpdateView() {
    if (!gameObject().activeInHierarchy()) return;
    if (!_text) _text = gameObject().getInChildren<eng::Text>(true);
    if (eng::Text* text = _text.get()) text->setText(timeToDayEnd(eng::LocalClock::unixMs()));
}

}  // namespace game
