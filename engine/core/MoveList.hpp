#pragma once
// The transforms a module follows that moved since it last looked, fed by the transforms' marks.
#include <cstdint>
#include <vector>

#include "engine/core/Transform.hpp"

namespace eng {

/// One follower's link in a transform's chain of watchers: a module's component embeds one, so
/// that a moved transform leads straight to whatever follows it.
struct MoveWatch {
    void* owner = nullptr;      ///< the follower, of a kind its module tells by `kind`
    int kind = 0;               ///< which kind of follower, as its module numbers them
    MoveWatch* next = nullptr;  ///< the transform's next watcher (kept by the list)
};

/// A module's list of moved transforms: a transform it watches is listed, once, by any change of
/// its own pose or an ancestor's, so the module visits what moved instead of comparing every pose
/// it keeps. A transform belongs to one list at a time.
class MoveList {
public:
    MoveList() = default;
    MoveList(const MoveList&) = delete;
    MoveList& operator=(const MoveList&) = delete;

    /// Follows `t` through `watch` from now on; `unwatch` it before either goes.
    void watch(Transform& t, MoveWatch& watch);
    void unwatch(Transform& t, MoveWatch& watch);
    /// The transforms that moved since the last call, each once, in the order they first moved. The
    /// list starts afresh: a move while the caller walks the result is listed for the next call.
    /// The result stays valid until the next call.
    const std::vector<Transform*>& take();
    /// The first of a transform's watchers (follow `next` for the others).
    static const MoveWatch* watchesOf(const Transform& t);

private:
    friend class Transform;
    /// Whether `t` is on the list now.
    bool lists(const Transform& t) const { return t.listedIn_ == round_; }
    void add(Transform& t) {
        t.listedIn_ = round_;
        moved_.push_back(&t);
    }
    void drop(Transform& t);

    std::vector<Transform*> moved_;
    std::vector<Transform*> taken_;
    // Grows with every take, which so takes every transform off the list at once.
    std::uint64_t round_ = 1;
};

inline const MoveWatch* MoveList::watchesOf(const Transform& t) {
    return t.watches_;
}

}  // namespace eng
