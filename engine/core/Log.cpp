/*
 * Hands each line to every registered Capture and then to stderr, all under one mutex that also
 * guards the list of captures. A Capture adds its own address on construction and removes it on
 * destruction, which is why it cannot be copied.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace eng::log {
namespace {
// Library threads may log too (curl, the ad stand-in); one lock keeps lines whole.
std::mutex& lock() {
    // Built on first call, so constructors of statics in other files can log whatever the
    // initialisation order.
    static std::mutex m;
    return m;
}
std::vector<Capture*>& captures() {
    static std::vector<Capture*> c;
    return c;
}
bool quiet = false;
}  // namespace

void setQuiet(bool q) { quiet = q; }

void write(Level level, std::string_view text) {
    std::lock_guard guard(lock());
    for (Capture* c : captures()) c->lines_.push_back({level, std::string(text)});
    // Comes after the captures are filled, so quiet hides information lines from stderr only;
    // warnings and errors still print.
    if (quiet && level == Level::Info) return;
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    // A string_view need not end in a null character, so the precision bounds what is printed.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

void info(std::string_view text) { write(Level::Info, text); }
void warn(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

Capture::Capture() {
    std::lock_guard guard(lock());
    captures().push_back(this);
}

Capture::~Capture() {
    std::lock_guard guard(lock());
    std::erase(captures(), this);
}

bool Capture::contains(std::string_view text, Level level) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        // An empty text is found in every string, so hasError() without an argument matches any
        // error line.
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

int Capture::count(Level level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace eng::log
