#include "game/foundation/util/FuncGO.hpp"

namespace game {

void FuncGO::addEventTrigger(eng::Transform& transform, eng::PointerKind kind, std::function<void()> action) {
    eng::GameObject& o = transform.gameObject();
    auto* trigger = o.get<eng::EventTrigger>();
    if (!trigger) trigger = &o.add<eng::EventTrigger>();
    trigger->on(kind).addListener(o, [action = std::move(action)](const eng::PointerEventData&) { if (action) action(); });
}

eng::Routine FuncGO::JumpFrame(std::function<void()> action, int frames) {
    co_await eng::wait::frames(frames);
    action();
}

eng::Routine FuncGO::WaitRoutine(std::function<bool()> condition, std::function<void()> action) {
    // The wait's test must be trivially destructible: it reaches the condition through the frame.
    const std::function<bool()>* test = &condition;
    co_await eng::wait::until([test] { return (*test)(); });
    action();
}

}  // namespace game
