/*
 * Keeps one static list of callbacks that all components share and that whichever component
 * flushes first empties.
 */
#include "game/foundation/util/SequenceAction.hpp"

namespace game {
namespace {

std::vector<std::function<void()>>& queued() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void SequenceAction::addAction(std::function<void()> action) { queued().push_back(std::move(action)); }

void SequenceAction::clearAll() { queued().clear(); }

bool SequenceAction::haveAction() { return !queued().empty(); }

void SequenceAction::awake() {
    if (UpdateOnAwake) flush();
}

void SequenceAction::start() {
    if (UpdateOnStart) flush();
}

void SequenceAction::flush() {
    if (queued().empty()) return;
    // The batch leaves the shared list first, so an action may call addAction or clearAll without
    // disturbing this loop.
    auto batch = std::move(queued());
    queued().clear();
    for (auto& action : batch) action();
}

}  // namespace game
