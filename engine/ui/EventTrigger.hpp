#pragma once
// Pointer events to callbacks: (kind, event list) entries added from code or bound as scene data.
#include <deque>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace eng {

/// Receives only the kinds it has entries for, so a trigger for clicks does not take drags away from a
/// scroll view above it.
class EventTrigger : public Cloneable<EventTrigger> {
public:
    /// One kind and what it runs.
    struct Entry {
        PointerKind kind;                        ///< the event kind
        Event<PointerEventData> callback;        ///< bound entries and code listeners
    };

    /// The entry of that kind, made when missing.
    Event<PointerEventData>& on(PointerKind kind);
    /// Whether some entry has that kind.
    bool handles(PointerKind kind) const;
    /// Runs the entries of the event's kind.
    void receive(const PointerEventData& e);
    const std::deque<Entry>& entries() const { return entries_; }

private:
    // A deque keeps the events in place as entries are added: an event moved by copying would lose its
    // code listeners.
    std::deque<Entry> entries_;
};

}  // namespace eng
