/*
 * Gives the current moment, the local date and the next local midnight, from the system clock or
 * from a moment pinned by setOverride. Dates and offsets pass through localTm, which splits a Unix
 * millisecond count into the local zone's calendar fields. The pinned moment and separator are
 * shared by the whole program, so they stay in force until reset.
 */
#include "engine/core/LocalClock.hpp"

#include <fmt/format.h>
#include <langinfo.h>

#include <cctype>
#include <chrono>
#include <clocale>
#include <ctime>

namespace eng {
namespace {
std::optional<std::int64_t> overrideMs;
char separatorOverride = 0;

std::tm localTm(std::int64_t unixMs) {
    // Division truncates towards zero, so a negative remainder takes off one more second: -1 ms
    // gives 0 - 1 = -1, while -1000 ms has no remainder and stays -1.
    std::time_t secs = static_cast<std::time_t>(unixMs / 1000 - (unixMs % 1000 < 0 ? 1 : 0));
    std::tm tm{};
    localtime_r(&secs, &tm);
    return tm;
}
}  // namespace

std::int64_t LocalClock::unixMs() {
    if (overrideMs) return *overrideMs;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t LocalClock::localOffsetMs(std::int64_t ms) { return static_cast<std::int64_t>(localTm(ms).tm_gmtoff) * 1000; }

std::int64_t LocalClock::localMsSinceYear1() {
    std::int64_t now = unixMs();
    return now + localOffsetMs(now) + kEpochFromYear1Ms;
}

std::string LocalClock::dateOf(std::int64_t ms) {
    std::tm tm = localTm(ms);
    char sep = dateSeparator();
    return fmt::format("{:02}{}{:02}{}{:04}", tm.tm_mday, sep, tm.tm_mon + 1, sep, tm.tm_year + 1900);
}

std::string LocalClock::today() { return dateOf(unixMs()); }

std::int64_t LocalClock::nextLocalMidnightUnixMs() {
    std::tm tm = localTm(unixMs());
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // Day 32 is fine here: mktime normalises it, turning 32 January into 1 February.
    tm.tm_mday += 1;
    // A negative flag makes mktime work out daylight saving for that midnight instead of reusing
    // the flag of the current moment, which would be an hour off across a change.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm)) * 1000;
}

char LocalClock::dateSeparator() {
    if (separatorOverride) return separatorOverride;
    // The locale's date format ("%d/%m/%Y", "%d.%m.%Y"...) tells the separator.
    std::setlocale(LC_TIME, "");
    const char* format = nl_langinfo(D_FMT);
    for (const char* p = format; p && *p; ++p) {
        if (*p == '%') {
            // Steps over the character after the percent sign, so the dash in "%-d" is not taken
            // for the separator; the test keeps a trailing percent sign from running past the
            // terminator.
            if (p[1]) ++p;
            continue;
        }
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != ' ') return *p;
    }
    return '/';
}

void LocalClock::setOverride(std::optional<std::int64_t> ms) { overrideMs = ms; }
void LocalClock::setDateSeparator(char separator) { separatorOverride = separator; }

}  // namespace eng
