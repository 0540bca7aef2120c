#include "game/foundation/scenes/EscapeDetector.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"

namespace game {

namespace {

std::vector<eng::Ref<EscapeDetector>>& stack() {
    static std::vector<eng::Ref<EscapeDetector>> list;
    return list;
}

// The press already answered: a handler that changes the stack (opening or closing a popup) must not
// let a second detector answer the same press later in the frame. The answering detector's handle
// tells this engine's frames from those of an earlier one (its handle reads null by then).
struct Answered {
    std::int64_t frame = -1;
    eng::Ref<EscapeDetector> by;
};
Answered& answered() {
    static Answered a;
    return a;
}

}  // namespace

const std::vector<eng::Ref<EscapeDetector>>& EscapeDetector::escapers() {
    std::erase_if(stack(), [](const eng::Ref<EscapeDetector>& d) { return !d; });
    return stack();
}

void EscapeDetector::onEnable() {
    leave();
    stack().push_back(eng::Ref<EscapeDetector>(this));
    std::stable_sort(stack().begin(), stack().end(), [](const auto& a, const auto& b) {
        int oa = a ? a->invokeOrder : 0, ob = b ? b->invokeOrder : 0;
        return oa < ob;
    });
}

void EscapeDetector::onDisable() { leave(); }
void EscapeDetector::onDestroy() { leave(); }

void EscapeDetector::leave() {
    std::erase_if(stack(), [this](const eng::Ref<EscapeDetector>& d) { return !d || d.get() == this; });
}

void EscapeDetector::update() {
    if (!eng::Input::backPressed()) return;
    if (answered().by.alive() && answered().frame == eng::Time::frameCount()) return;
    const auto& list = escapers();
    if (list.empty()) return;
    eng::Ref<EscapeDetector> top = list.back();
    answered() = {eng::Time::frameCount(), top};
    top->onEscape.raise();
}

}  // namespace game
