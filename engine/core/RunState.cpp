#include "engine/core/RunState.hpp"

#include <vector>

namespace eng {
namespace {
// Filled while static objects are initialised, in whatever order their files come.
std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> list;
    return list;
}
}  // namespace

bool resetEachRun(void (*reset)()) {
    resets().push_back(reset);
    return true;
}

void detail::startRun() {
    for (void (*reset)() : resets()) reset();
}

}  // namespace eng
