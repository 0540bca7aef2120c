#pragma once
// The state-machine player: parameters drive transitions between clip states on layers.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/PathTargets.hpp"
#include "engine/core/Component.hpp"

namespace eng {

/// Plays an AnimatorController on its object. Every activation (and a new controller) restarts
/// the default states and the parameters' initial values. Clip events of the current states fire
/// in the animation phase on the components of this object.
class Animator : public Cloneable<Animator> {
public:
    /// Which clock drives the animator.
    enum class UpdateMode {
        GameTime,  ///< scaled game time: stands still at time scale 0
        RealTime,  ///< real time: menus and popups that move while time is stopped
    };

    /// The controller it plays (shared, built by content).
    std::shared_ptr<const AnimatorController> controller;
    /// The clock; the builder sets real time for what must move while time is stopped.
    UpdateMode updateMode = UpdateMode::GameTime;
    /// Playback rate over every state.
    float speed = 1;

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    /// Sets a trigger: it stays set until a transition consumes it or resetTrigger.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    /// Whether a trigger is set and not yet consumed.
    bool getTrigger(std::string_view name) const { return getBool(name); }
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    /// Jumps to a state (layer -1: the first layer that has it) at a normalised time, without fading.
    /// Unknown state: error log, false.
    bool play(std::string_view state, int layer = -1, float normalizedTime = 0);
    /// The current state's name on a layer (empty without a controller).
    const std::string& currentState(int layer = 0) const;
    /// Whether the current state of the layer has that name.
    bool isInState(std::string_view name, int layer = 0) const { return currentState(layer) == name; }
    /// The current state's normalised time (unwrapped: 2.5 is halfway through the third pass).
    float currentNormalizedTime(int layer = 0) const;
    /// Whether the layer is cross-fading.
    bool isInTransition(int layer = 0) const;

    void onEnable() override;

private:
    friend class AnimationSystem;
    struct LayerRun {
        int state = -1;
        float time = 0;
        bool fresh = true;
        int previous = -1;  // the state fading out, or -1
        float previousTime = 0;
        float fade = 0, fadeDuration = 0;
    };
    /// Advances by the frame's time for its clock, takes transitions, applies the pose, fires events.
    void tick(float gameDt, float realDt);
    /// Restarts parameters and layers when never started for the current controller.
    void ensureStarted() const;
    int parameter(std::string_view name, bool isTrigger) const;
    bool holds(const AnimatorCondition& c) const;
    // Inline: a frame asks it several times per layer.
    const AnimatorState* stateOf(std::size_t layer, int index) const {
        if (!controller || layer >= controller->layers.size() || index < 0) return nullptr;
        const auto& states = controller->layers[layer].states;
        return static_cast<std::size_t>(index) < states.size() ? &states[static_cast<std::size_t>(index)]
                                                               : nullptr;
    }
    void enter(std::size_t layer, int state, float time, float fade);

    mutable const AnimatorController* startedFor_ = nullptr;
    mutable std::vector<float> values_;
    mutable std::vector<LayerRun> runs_;
    PathTargets targets_;
};

}  // namespace eng
