#pragma once
// Event lists: entries bound as data (copied with clones) and listeners added from code (never copied).
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handlers.hpp"
#include "engine/core/Ref.hpp"

namespace eng {

class Component;

/// An entry bound as data: call `handler` on `target` with the event's own arguments, none, or a constant.
struct BoundCall {
    enum class Pass { EventArguments, Nothing, Constant };
    Ref<Component> target;  ///< the component whose handler runs; a dead target is skipped
    std::string handler;    ///< the handler's registered name
    Pass pass = Pass::EventArguments;  ///< what the handler receives
    std::any constant;      ///< the argument when `pass` is Constant (bool, int, float, text or a Ref)

    void run(std::span<const std::any> eventArgs) const;
};

/// Removes a code listener again.
struct ListenerToken {
    std::uint64_t id = 0;
};

/// An event list. Raising runs the bound entries first, in their order, then code listeners in the
/// order they were added, over a snapshot: listeners added meanwhile run from the next raise, removed
/// ones not yet reached are skipped, and raising again from inside a listener works.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Copies keep the bound entries (their targets remapped inside a clone) but no code listeners.
    Event(const Event& other) : bound_(other.bound_) {}
    Event& operator=(const Event& other) {
        bound_ = other.bound_;
        listeners_.reset();
        return *this;
    }

    /// Adds a code listener.
    ListenerToken addListener(std::function<void(Args...)> fn) { return add(ObjectId{}, false, std::move(fn)); }
    /// Adds a code listener that is skipped (and dropped) once `owner` is gone.
    ListenerToken addListener(const Object& owner, std::function<void(Args...)> fn) {
        return add(owner.id(), true, std::move(fn));
    }
    void removeListener(ListenerToken token) {
        if (!listeners_) return;
        for (auto& l : *listeners_)
            if (l.id == token.id) l.removed = true;
        std::erase_if(*listeners_, [](const Listener& l) { return l.removed; });
    }
    /// Removes every code listener (bound entries stay).
    void removeAllListeners() {
        if (listeners_)
            for (auto& l : *listeners_) l.removed = true;
        listeners_.reset();
    }
    /// Adds an entry bound as data.
    void bind(BoundCall call) { bound_.push_back(std::move(call)); }
    const std::vector<BoundCall>& bound() const { return bound_; }
    /// Number of bound entries and code listeners.
    std::size_t size() const { return bound_.size() + (listeners_ ? listeners_->size() : 0); }

    void raise(Args... args) const {
        if (!bound_.empty()) {
            std::array<std::any, sizeof...(Args)> packed{std::any(args)...};
            auto snapshot = bound_;
            for (const BoundCall& b : snapshot) b.run(packed);
        }
        if (!listeners_ || listeners_->empty()) return;
        auto keep = listeners_;  // a listener may replace this event's listener list
        std::vector<std::uint64_t> ids;
        ids.reserve(keep->size());
        for (const auto& l : *keep) ids.push_back(l.id);
        for (std::uint64_t id : ids) {
            const Listener* found = nullptr;
            for (const auto& l : *keep)
                if (l.id == id && !l.removed) found = &l;
            if (!found) continue;
            if (found->owned && !detail::ObjectTable::find(found->owner)) continue;
            auto fn = found->fn;  // the list may change while it runs
            fn(args...);
        }
        std::erase_if(*keep, [](const Listener& l) { return l.owned && !detail::ObjectTable::find(l.owner); });
    }
    void operator()(Args... args) const { raise(args...); }

private:
    struct Listener {
        std::uint64_t id;
        ObjectId owner;
        bool owned;
        bool removed = false;
        std::function<void(Args...)> fn;
    };
    ListenerToken add(ObjectId owner, bool owned, std::function<void(Args...)> fn) {
        static std::uint64_t nextId = 1;
        if (!listeners_) listeners_ = std::make_shared<std::vector<Listener>>();
        std::uint64_t id = nextId++;
        listeners_->push_back({id, owner, owned, false, std::move(fn)});
        return {id};
    }

    std::vector<BoundCall> bound_;
    std::shared_ptr<std::vector<Listener>> listeners_;
};

}  // namespace eng
