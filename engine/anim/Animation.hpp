#pragma once
// The clip player: named states on layers, played, queued, stopped and sampled by name.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.hpp"
#include "engine/anim/PathTargets.hpp"
#include "engine/core/Component.hpp"

namespace eng {

/// Plays clips on its object in game time. While the component is off nothing advances or is
/// applied and the states keep their times. Clip events fire in the animation phase on every
/// component of this object that has the handler.
class Animation : public Cloneable<Animation> {
public:
    /// Plays the default clip when the component starts.
    bool playAutomatically = true;

    /// Adds a state for a clip under `name` (the clip's own name when empty), replacing one of that name.
    AnimationState& addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    /// Removes the state of that name.
    void removeClip(std::string_view name);
    /// Sets the default clip (adding its state) that play() without a name plays.
    void setDefaultClip(std::shared_ptr<const AnimationClip> clip);
    /// The default clip's state name (empty: none).
    const std::string& defaultState() const { return default_; }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// The state of that name, or null. Valid until the next addClip or removeClip.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const { return find(name); }
    /// Every state, in the order they were added.
    const std::vector<AnimationState>& states() const { return states_; }

    /// Whether that state plays.
    bool isPlaying(std::string_view name) const;
    /// Whether any state plays.
    bool isPlaying() const;
    /// Plays a state (the default one when empty), stopping the others of its layer. An already
    /// playing state goes on from its time; a stopped one starts from its time (0 after a stop).
    /// Unknown name: error log, false.
    bool play(std::string_view name = {});
    /// Plays that state once every other state has completed (at once when none plays).
    bool playQueued(std::string_view name);
    /// Stops every state (rewinding them) and drops the queue.
    void stop();
    /// Stops one state, rewinding it, and drops it from the queue.
    void stop(std::string_view name);
    /// Sets every state's time to 0.
    void rewind();
    /// Applies the playing states' values at their current times now.
    void sample();

    void start() override;

private:
    friend class AnimationSystem;
    /// Advances the playing states by dt game seconds, applies the pose and fires crossed events.
    void tick(float dt);
    const AnimationState* find(std::string_view name) const;
    bool othersPlaying(std::string_view except) const;

    std::vector<AnimationState> states_;
    std::string default_;
    std::deque<std::string> queue_;
    PathTargets targets_;
};

}  // namespace eng
