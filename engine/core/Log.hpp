#pragma once
// The game's debug log: information, warning and error lines, with a capture for tests.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { Info, Warning, Error };

/// One line as it was logged.
struct Line {
    Level level;       ///< how serious it is
    std::string text;  ///< the exact text
};

void info(std::string_view text);
void warn(std::string_view text);
void error(std::string_view text);

/// Lines go to stderr unless quiet (tests keep the output short); captures see them either way.
void setQuiet(bool quiet);

/// While alive, records every line logged (nested captures each see all lines).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// Every line recorded so far.
    const std::vector<Line>& lines() const { return lines_; }
    /// Whether some line of that level contains the text.
    bool contains(std::string_view text, Level level) const;
    /// Whether some error line contains the text.
    bool hasError(std::string_view text = {}) const { return contains(text, Level::Error); }
    /// Number of lines of that level.
    int count(Level level) const;
    void clear() { lines_.clear(); }

private:
    friend void write(Level, std::string_view);
    std::vector<Line> lines_;
};

void write(Level level, std::string_view text);

}  // namespace eng::log
