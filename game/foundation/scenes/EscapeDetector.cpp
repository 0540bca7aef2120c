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

// The frame whose press was already answered: a handler that changes the stack (opening or closing a
// popup) must not let a second detector answer the same press later in the frame.
std::int64_t& answeredFrame() {
    static std::int64_t frame = -1;
    return frame;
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
    if (!eng::Input::backPressed() || answeredFrame() == eng::Time::frameCount()) return;
    const auto& list = escapers();
    if (list.empty()) return;
    answeredFrame() = eng::Time::frameCount();
    eng::Ref<EscapeDetector> top = list.back();
    top->onEscape.raise();
}

}  // namespace game
