/*
 * Plays clips as named states. Playing a state enables it and switches off the others of its
 * layer; each tick then advances the enabled states, gathers the events they cross, retires
 * finished one-shots, starts the next queued name if nothing else plays, and applies one blended
 * pose. Events fire last, when the states and the pose are settled.
 */
#include "engine/anim/Animation.hpp"

#include <algorithm>
#include <fmt/format.h>

#include "engine/anim/ClipEvents.hpp"
#include "engine/anim/PoseBlender.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace eng {

// Replacing swaps only the clip: the state keeps its time, layer, weight and whether it plays. A
// null clip becomes an empty one of length 0, because tick and sample dereference the clip
// unchecked.
AnimationState& Animation::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (name.empty() && clip) name = clip->name();
    if (!clip) clip = std::make_shared<AnimationClip>(name, 0);
    if (AnimationState* s = state(name)) {
        s->clip = std::move(clip);
        return *s;
    }
    states_.push_back({.name = std::move(name), .clip = std::move(clip)});
    return states_.back();
}

void Animation::removeClip(std::string_view name) {
    std::erase_if(states_, [&](const AnimationState& s) { return s.name == name; });
    std::erase(queue_, std::string(name));
    if (default_ == name) default_.clear();
}

void Animation::setDefaultClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        default_.clear();
        return;
    }
    default_ = clip->name();
    // If a state of that name already exists it keeps its own clip, and the one passed in supplies
    // only the name.
    if (!has(default_)) addClip(std::move(clip));
}

const AnimationState* Animation::find(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationState* Animation::state(std::string_view name) { return const_cast<AnimationState*>(find(name)); }

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

// Looks across all layers, unlike play, so a looping state on any layer holds the queue back until
// it is stopped.
bool Animation::othersPlaying(std::string_view except) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const AnimationState& s) { return s.enabled && s.name != except; });
}

bool Animation::play(std::string_view name) {
    if (name.empty()) name = default_;
    AnimationState* s = state(name);
    if (!s) {
        log::error(fmt::format("Animation has no state \"{}\" on {}", name, describe()));
        return false;
    }
    for (AnimationState& other : states_)
        if (&other != s && other.layer == s->layer && other.enabled) other.enabled = false, other.time = 0;
    // Marks a first step, in which an event exactly at the starting time counts. A state already
    // playing is not marked again, so replaying it does not repeat that event.
    if (!s->enabled) s->fresh = true;
    s->enabled = true;
    return true;
}

bool Animation::playQueued(std::string_view name) {
    if (!has(name)) {
        log::error(fmt::format("Animation has no state \"{}\" to queue on {}", name, describe()));
        return false;
    }
    if (!othersPlaying(name)) return play(name);
    queue_.emplace_back(name);
    return true;
}

void Animation::stop() {
    for (AnimationState& s : states_) s.enabled = false, s.time = 0;
    queue_.clear();
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) s->enabled = false, s->time = 0;
    std::erase(queue_, std::string(name));
}

void Animation::rewind() {
    for (AnimationState& s : states_) s.time = 0;
}

void Animation::sample() {
    PoseBlender blender;
    for (const AnimationState& s : states_)
        if (s.enabled) blender.add(*s.clip, s.clip->localTime(s.time), s.layer, s.weight);
    blender.apply(gameObject(), &targets_);
}

void Animation::start() {
    if (playAutomatically && !default_.empty()) play(default_);
}

void Animation::tick(float dt) {
    // Most players sit idle between one-shot effects.
    if (queue_.empty() && !isPlaying()) return;
    // Collected here and fired after the loops, since a handler may play, add or remove states
    // while states_ would still be walked.
    std::vector<ClipEvent> crossed;
    // States that run out this step still show their last keys in this frame's pose.
    PoseBlender blender;
    for (AnimationState& s : states_) {
        if (!s.enabled) continue;
        float step = dt * s.speed;
        float from = s.time;
        s.time += step;
        const AnimationClip& clip = *s.clip;
        // A zero step, from dt or speed, leaves the fresh mark for the first step that really
        // moves.
        if (step != 0) {
            clip.eventsCrossed(from, s.time, s.fresh, crossed);
            s.fresh = false;
        }
        // For a clip of length 1 at time 0.9, a step of 0.2 reaches 1.1: it is posed at 1,
        // disabled and rewound to 0. Played backwards from time 0 it ends on its first step, so
        // its time must be set beforehand.
        bool ended = clip.wrapMode() == WrapMode::Once && ((step > 0 && s.time >= clip.length()) || (step < 0 && s.time <= 0));
        if (ended) {
            blender.add(clip, step > 0 ? clip.length() : 0, s.layer, s.weight);
            s.enabled = false;
            s.time = 0;
        }
    }
    // Comes after the loop so that a state which ended above gives way in the same tick. The new
    // one is posed at its starting time and advances from the next tick.
    if (!queue_.empty() && !othersPlaying(queue_.front())) {
        std::string next = std::move(queue_.front());
        queue_.pop_front();
        play(next);
    }
    for (const AnimationState& s : states_)
        if (s.enabled) blender.add(*s.clip, s.clip->localTime(s.time), s.layer, s.weight);
    if (!blender.empty()) blender.apply(gameObject(), &targets_);
    if (!crossed.empty()) fireClipEvents(gameObject(), crossed);
}

}  // namespace eng
