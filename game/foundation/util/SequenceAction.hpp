#pragma once
// A process-wide queue of deferred actions, run at the next flush: when a SequenceAction is created or
// starts, and at every physics step, frame and late frame while one exists.
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"

namespace game {

class SequenceAction : public eng::Cloneable<SequenceAction> {
public:
    /// Queues an action for the next flush.
    static void addAction(std::function<void()> action);
    /// Drops every queued action.
    static void clearAll();
    /// Whether actions wait.
    static bool haveAction();

    /// Flush when the component is created.
    bool UpdateOnAwake = true;
    /// Flush when the component starts.
    bool UpdateOnStart = true;

    void awake() override;
    void start() override;
    void fixedUpdate() override { flush(); }
    void update() override { flush(); }
    void lateUpdate() override { flush(); }

private:
    /// Runs the queued actions in order; actions queued meanwhile wait for the next flush.
    static void flush();
};

}  // namespace game
