#pragma once
// The bookkeeping behind the per-type live lists: which lists a component's coming or going makes
// stale.
#include <cstdint>

namespace eng {

class Component;

namespace detail {

/// One per-type list of live components: rebuilt only after a component it holds, or could hold,
/// joined or left the live set or had its object enter or leave the active hierarchy.
struct LiveCache {
    LiveCache();
    LiveCache(const LiveCache&) = delete;
    LiveCache& operator=(const LiveCache&) = delete;
    virtual ~LiveCache() = default;
    /// Whether a component belongs in the list.
    virtual bool holds(Component& c) const = 0;
    /// Grows with every change of the list's members.
    std::uint64_t version = 1;
    bool stale = true;
};
/// Marks the lists that `c` belongs in stale: it joined or left the live set, or its object was
/// activated or deactivated.
void noticeLiveChange(Component& c);
/// The same for a component leaving as it is destroyed, when it no longer tells its class: the
/// lists it belongs in are those worked out while it lived, or every list when that is not known,
/// so that no cast of the half-destroyed component teaches the casts a wrong answer for good.
void noticeLiveLeave(Component& c);
/// Marks every list stale (an engine came or went).
void noticeLiveReset();

}  // namespace detail
}  // namespace eng
