/*
 * Links watchers into a transform's chain and hands over the transforms listed since the last
 * take.
 */
#include "engine/core/MoveList.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace eng {

void MoveList::watch(Transform& t, MoveWatch& watch) {
    t.heard();
    // Listed in another list's round, it is not on this one.
    if (t.moveList_ != this) t.listedIn_ = 0;
    watch.next = t.watches_;
    t.watches_ = &watch;
    t.moveList_ = this;
}

void MoveList::unwatch(Transform& t, MoveWatch& watch) {
    for (MoveWatch** link = &t.watches_; *link; link = &(*link)->next)
        if (*link == &watch) {
            *link = watch.next;
            watch.next = nullptr;
            break;
        }
    // While another watcher remains, the transform keeps its place on the list.
    if (t.watches_) return;
    if (lists(t)) drop(t);
    t.moveList_ = nullptr;
}

void MoveList::drop(Transform& t) {
    std::erase(moved_, &t);
    t.listedIn_ = 0;
}

const std::vector<Transform*>& MoveList::take() {
    taken_.clear();
    taken_.swap(moved_);
    // Stamps of the old round stop counting as listed, so a later move lists the transform again.
    ++round_;
    return taken_;
}

}  // namespace eng
