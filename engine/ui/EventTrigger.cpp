#include "engine/ui/EventTrigger.hpp"

namespace eng {

Event<PointerEventData>& EventTrigger::on(PointerKind kind) {
    for (auto& e : entries_)
        if (e.kind == kind) return e.callback;
    return entries_.emplace_back(Entry{kind, {}}).callback;
}

bool EventTrigger::handles(PointerKind kind) const {
    for (auto& e : entries_)
        if (e.kind == kind) return true;
    return false;
}

void EventTrigger::receive(const PointerEventData& e) {
    // By index: a callback may add entries while it runs.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].kind == e.kind) entries_[i].callback.raise(e);
}

}  // namespace eng
