/*
 * Plays a shared controller on one object, keeping the parameter values and one playback record
 * per layer here while the controller stays unchanged. Public calls that need this state go
 * through ensureStarted first, so even a const query can start the animator. Each tick advances a
 * layer's time, gathers the clip events it passed, takes at most one transition and adds the
 * weighted clips to a pose blender. The pose is written once after the last layer, and the events
 * fire after that.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/anim/ClipEvents.hpp"
#include "engine/anim/PoseBlender.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace eng {

// Only forgets the start; the reset happens at the next use. A parameter set after enabling but
// before the first tick survives, because its setter has already done the reset.
void Animator::onEnable() { startedFor_ = nullptr; }

void Animator::ensureStarted() const {
    // Without a controller this falls through and leaves both lists empty, so the layer range
    // checks in the queries reject every index.
    if (startedFor_ == controller.get() && controller) return;
    startedFor_ = controller.get();
    values_.clear();
    runs_.clear();
    if (!controller) return;
    // values_ runs parallel to the controller's parameters and runs_ to its layers, so an index
    // found in one is used directly in the other.
    for (const AnimatorParameter& p : controller->parameters) values_.push_back(p.initial);
    for (const AnimatorLayer& layer : controller->layers) {
        LayerRun run;
        // runs_.size() is still this layer's own index, because its run is pushed afterwards. The
        // state stays -1, playing nothing, when the layer has no states or the default name is not
        // found.
        run.state = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0)
                                               : controller->stateIndex(static_cast<int>(runs_.size()), layer.defaultState);
        runs_.push_back(run);
    }
}

int Animator::parameter(std::string_view name, bool isTrigger) const {
    ensureStarted();
    int i = controller ? controller->parameterIndex(name) : -1;
    if (i < 0) {
        log::warn(fmt::format("Animator has no parameter \"{}\" on {}", name, describe()));
        return -1;
    }
    // A mismatch only warns; the index is still returned and the write goes through. Only trigger
    // against non-trigger is told apart, so setFloat on a Bool passes silently.
    if (isTrigger != (controller->parameters[static_cast<std::size_t>(i)].type == ParameterType::Trigger))
        log::warn(fmt::format("Animator parameter \"{}\" used as another kind on {}", name, describe()));
    return i;
}

bool Animator::hasParameter(std::string_view name) const {
    return controller && controller->parameterIndex(name) >= 0;
}

void Animator::setBool(std::string_view name, bool value) {
    if (int i = parameter(name, false); i >= 0) values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
// Unlike the setters, the getters do not warn: an unknown name reads as false or 0.
bool Animator::getBool(std::string_view name) const {
    ensureStarted();
    int i = controller ? controller->parameterIndex(name) : -1;
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}
void Animator::setTrigger(std::string_view name) {
    if (int i = parameter(name, true); i >= 0) values_[static_cast<std::size_t>(i)] = 1;
}
void Animator::resetTrigger(std::string_view name) {
    if (int i = parameter(name, true); i >= 0) values_[static_cast<std::size_t>(i)] = 0;
}
void Animator::setInteger(std::string_view name, int value) {
    if (int i = parameter(name, false); i >= 0) values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
// lround takes halves away from zero: 2.5 reads as 3 and -2.5 as -3.
int Animator::getInteger(std::string_view name) const { return static_cast<int>(std::lround(getFloat(name))); }
void Animator::setFloat(std::string_view name, float value) {
    if (int i = parameter(name, false); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}
float Animator::getFloat(std::string_view name) const {
    ensureStarted();
    int i = controller ? controller->parameterIndex(name) : -1;
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0;
}

// The reference points into the controller's state, or to a static empty string when there is no
// such layer or state.
const std::string& Animator::currentState(int layer) const {
    static const std::string none;
    ensureStarted();
    if (layer < 0 || static_cast<std::size_t>(layer) >= runs_.size()) return none;
    const AnimatorState* s = stateOf(static_cast<std::size_t>(layer), runs_[static_cast<std::size_t>(layer)].state);
    return s ? s->name : none;
}

// A time of 3 s in a 2 s clip gives 1.5. A state without a clip, or with one of zero length, reads
// 0.
float Animator::currentNormalizedTime(int layer) const {
    ensureStarted();
    if (layer < 0 || static_cast<std::size_t>(layer) >= runs_.size()) return 0;
    const LayerRun& run = runs_[static_cast<std::size_t>(layer)];
    const AnimatorState* s = stateOf(static_cast<std::size_t>(layer), run.state);
    float len = s && s->clip ? s->clip->length() : 0;
    return len > 0 ? run.time / len : 0;
}

bool Animator::isInTransition(int layer) const {
    ensureStarted();
    return layer >= 0 && static_cast<std::size_t>(layer) < runs_.size() &&
           runs_[static_cast<std::size_t>(layer)].previous >= 0;
}

void Animator::enter(std::size_t layer, int state, float time, float fade) {
    LayerRun& run = runs_[layer];
    // `previous` is set only together with a positive fadeDuration, which tick relies on when it
    // divides by it. A cut also drops a fade still running.
    if (fade > 0 && run.state >= 0) {
        run.previous = run.state;
        run.previousTime = run.time;
        run.fade = 0;
        run.fadeDuration = fade;
    } else {
        run.previous = -1;
    }
    run.state = state;
    run.time = time;
    // Lets an event placed exactly at the entry time fire on the next step.
    run.fresh = true;
}

bool Animator::play(std::string_view state, int layer, float normalizedTime) {
    ensureStarted();
    for (std::size_t l = 0; controller && l < controller->layers.size(); ++l) {
        // Any negative layer searches them all, and the first match wins.
        if (layer >= 0 && static_cast<std::size_t>(layer) != l) continue;
        int index = controller->stateIndex(static_cast<int>(l), state);
        if (index < 0) continue;
        const AnimatorState* s = stateOf(l, index);
        float len = s->clip ? s->clip->length() : 0;
        // Turns the fraction into seconds: 0.5 of a 2 s clip starts at 1 s. NaN starts at 0.
        enter(l, index, std::isnan(normalizedTime) ? 0 : normalizedTime * len, 0);
        return true;
    }
    log::error(fmt::format("Animator has no state \"{}\" on {}", state, describe()));
    return false;
}

bool Animator::holds(const AnimatorCondition& c) const {
    int i = controller->parameterIndex(c.parameter);
    // An unknown parameter fails the condition in every mode, IfNot included.
    if (i < 0) return false;
    float v = values_[static_cast<std::size_t>(i)];
    switch (c.mode) {
        case ConditionMode::If: return v != 0;
        case ConditionMode::IfNot: return v == 0;
        case ConditionMode::Greater: return v > c.threshold;
        case ConditionMode::Less: return v < c.threshold;
        case ConditionMode::Equals: return v == c.threshold;
        case ConditionMode::NotEqual: return v != c.threshold;
    }
    return false;
}

void Animator::tick(float gameDt, float realDt) {
    ensureStarted();
    if (!controller) return;
    float dt = (updateMode == UpdateMode::RealTime ? realDt : gameDt) * speed;
    // Events are collected here and fired after the loop, because a handler may call play or swap
    // the controller, changing runs_ while `run` refers into it.
    std::vector<ClipEvent> crossed;
    PoseBlender blender;
    for (std::size_t l = 0; l < runs_.size(); ++l) {
        LayerRun& run = runs_[l];
        const AnimatorLayer& layer = controller->layers[l];
        if (const AnimatorState* s = stateOf(l, run.state)) {
            float step = dt * s->speed;
            // A zero step leaves `fresh` set, so the start event waits until time moves.
            if (s->clip && step != 0) {
                s->clip->eventsCrossed(run.time, run.time + step, run.fresh, crossed);
                run.fresh = false;
            }
            run.time += step;
        }
        if (run.previous >= 0) {
            // The outgoing state keeps moving at its own speed but fires no events. The fade
            // itself runs on dt, untouched by either state's speed.
            run.previousTime += dt * stateOf(l, run.previous)->speed;
            run.fade += dt;
            if (run.fade >= run.fadeDuration) run.previous = -1;
        }
        // No transition starts during a fade or while time stands still, so triggers set meanwhile
        // stay pending. A fade that ended just above allows one in the same frame.
        if (run.previous < 0 && dt != 0) {
            static const std::string none;
            const AnimatorState* now = stateOf(l, run.state);
            const std::string& current = now ? now->name : none;
            for (const AnimatorTransition& t : layer.transitions) {
                // A transition from any state skips the state it leads to, or it would restart
                // that state over and over.
                if (!t.from.empty() ? t.from != current : t.to == current) continue;
                // Without conditions the exit time applies even if hasExitTime is false; otherwise
                // the transition would be taken at once.
                bool exitTimeOnly = t.conditions.empty();
                if ((t.hasExitTime || exitTimeOnly) && currentNormalizedTime(static_cast<int>(l)) < t.exitTime) continue;
                if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return holds(c); }))
                    continue;
                // Resolved before the triggers are cleared, so an unknown destination consumes
                // nothing and the next transition gets its turn.
                int to = controller->stateIndex(static_cast<int>(l), t.to);
                if (to < 0) {
                    log::error(fmt::format("Animator transition to unknown state \"{}\" on {}", t.to, describe()));
                    continue;
                }
                for (const AnimatorCondition& c : t.conditions) {
                    // No check for -1 is needed: holds has just found each of these parameters.
                    int i = controller->parameterIndex(c.parameter);
                    if (controller->parameters[static_cast<std::size_t>(i)].type == ParameterType::Trigger)
                        values_[static_cast<std::size_t>(i)] = 0;
                }
                enter(l, to, 0, t.duration);
                break;
            }
        }
        float layerWeight = l == 0 ? 1.0f : layer.weight;
        // With a 0.2 s fade and dt 0.05, the share is 0 on the frame the transition is taken, then
        // 0.25 on the next. A channel going from 10 to 20 on layer 0 then shows 12.5.
        float share = run.previous >= 0 ? std::clamp(run.fade / run.fadeDuration, 0.0f, 1.0f) : 1.0f;
        if (const AnimatorState* s = stateOf(l, run.state); s && s->clip)
            blender.add(*s->clip, s->clip->localTime(run.time), static_cast<int>(l), layerWeight * share);
        if (const AnimatorState* p = stateOf(l, run.previous); p && p->clip && share < 1)
            blender.add(*p->clip, p->clip->localTime(run.previousTime), static_cast<int>(l), layerWeight * (1 - share));
    }
    // targets_ keeps the path lookups between frames. With no clip playing nothing is written, and
    // the object stays as it was.
    if (!blender.empty()) blender.apply(gameObject(), &targets_);
    if (!crossed.empty()) fireClipEvents(gameObject(), crossed);
}

}  // namespace eng
