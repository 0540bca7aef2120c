#pragma once
// A platform module's hooks into the frame: each runs at its phase of the frame order.

namespace eng {

/// A platform module (physics, UI, animation, tweens, audio, network, services) plugged into the frame.
/// Every hook defaults to nothing; the engine calls them in the order the modules were added.
class System {
public:
    virtual ~System() = default;

    /// Phase 1, after input was read: poll outside work (HTTP, service threads).
    virtual void onInput() {}
    /// Phase 4, each fixed step, after the start flush and before `fixedUpdate`: push poses.
    virtual void beforeFixedUpdate() {}
    /// Phase 4, each fixed step, after `fixedUpdate`: step, joint breaks, write back, dispatch events.
    virtual void afterFixedUpdate(float /*fixedDt*/) {}
    /// Phase 6: pointer events to UI handlers.
    virtual void onPointerEvents() {}
    /// Phase 8, after timed calls and routines: the tween facility.
    virtual void onTweens() {}
    /// Phase 9: clip players, animators, skeletons and their events.
    virtual void onAnimation() {}
    /// Phase 11: the layout pass.
    virtual void onLayout() {}
    /// Phase 13: draw the frame.
    virtual void onRender() {}
    /// Phase 14, after end-of-frame routines.
    virtual void onEndOfFrame() {}
    /// The engine is shutting down: release library objects while the scene objects still exist.
    virtual void onShutdown() {}
};

}  // namespace eng
