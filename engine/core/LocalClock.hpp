#pragma once
// Wall-clock and local date, with an override so tests can stand on any moment.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

class LocalClock {
public:
    /// Milliseconds since 1970-01-01 UTC (the override when set).
    static std::int64_t unixMs();
    /// The local zone's offset from UTC at that moment, daylight saving included.
    static std::int64_t localOffsetMs(std::int64_t unixMs);
    /// Local time in whole milliseconds since 1 January of year 1.
    static std::int64_t localMsSinceYear1();
    /// Today's local date as "dd/MM/yyyy", the "/" being the device's date separator.
    static std::string today();
    /// The same format for any moment.
    static std::string dateOf(std::int64_t unixMs);
    /// The next local midnight after now, in Unix milliseconds.
    static std::int64_t nextLocalMidnightUnixMs();
    /// The device's date separator ('/' when the locale gives none).
    static char dateSeparator();

    /// Stands the clock still at a moment (tests); nullopt returns to the real clock.
    static void setOverride(std::optional<std::int64_t> unixMs);
    static void setDateSeparator(char separator);

    /// Milliseconds between 0001-01-01 and 1970-01-01.
    static constexpr std::int64_t kEpochFromYear1Ms = 62'135'596'800'000;
};

}  // namespace eng
