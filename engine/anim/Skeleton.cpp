/*
 * Runs one clip per track and turns playback into a blended pose plus queued events. Setting or
 * clearing a track only changes its state and queues events; tick then advances every track, hands
 * the clips to a PoseBlender, writes the pose and finally raises the queue. Handlers therefore run
 * after the frame's pose is written, never from inside setAnimation or clearTrack.
 */
#include "engine/anim/Skeleton.hpp"

#include <cmath>
#include <fmt/format.h>

#include "engine/anim/PoseBlender.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace eng {

bool Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    auto clip = data ? data->findAnimation(name) : nullptr;
    if (!clip || track < 0) {
        log::error(fmt::format("Skeleton has no animation \"{}\" on {}", name, describe()));
        return false;
    }
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    // Queues onEnd under the old clip's name before the slot is overwritten, so a replacement
    // raises onEnd first and onStart second.
    endTrack(track);
    tracks_[static_cast<std::size_t>(track)] = {std::move(clip), loop, 0, false};
    pending_.push_back({&Skeleton::onStart, track, std::string(name)});
    return true;
}

void Skeleton::endTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    if (t.clip) pending_.push_back({&Skeleton::onEnd, track, t.clip->name()});
    // Empties the slot but keeps the vector's size, so other track indices stay valid.
    t = {};
}

void Skeleton::clearTrack(int track) { endTrack(track); }

void Skeleton::clearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) endTrack(static_cast<int>(i));
}

float Skeleton::duration(std::string_view name) const {
    auto clip = data ? data->findAnimation(name) : nullptr;
    if (!clip) {
        log::error(fmt::format("Skeleton has no animation \"{}\" on {}", name, describe()));
        return 0;
    }
    return clip->length();
}

std::string Skeleton::currentAnimation(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return {};
    const Track& t = tracks_[static_cast<std::size_t>(track)];
    return t.clip ? t.clip->name() : std::string();
}

float Skeleton::trackTime(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return 0;
    return tracks_[static_cast<std::size_t>(track)].time;
}

void Skeleton::tick(float gameDt, float realDt) {
    float dt = (useTimeScale ? gameDt : realDt) * timeScale;
    PoseBlender blender;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        Track& t = tracks_[i];
        if (!t.clip) continue;
        float len = t.clip->length();
        float from = t.time;
        t.time += dt;
        if (dt > 0 && len > 0) {
            if (t.loop) {
                // Counts the loop ends crossed in this step, so a long frame reports each one:
                // with len 2, from 1.5 and dt 3, time becomes 4.5 and floor(2.25) - floor(0.75)
                // gives 2 completions.
                auto passes = static_cast<long>(std::floor(t.time / len)) - static_cast<long>(std::floor(from / len));
                for (long p = 0; p < passes; ++p) pending_.push_back({&Skeleton::onComplete, static_cast<int>(i), t.clip->name()});
            } else if (!t.completed && t.time >= len) {
                t.completed = true;
                pending_.push_back({&Skeleton::onComplete, static_cast<int>(i), t.clip->name()});
            }
        } else if (dt > 0 && !t.completed) {
            t.completed = true;  // a zero-length animation completes at its first step
            pending_.push_back({&Skeleton::onComplete, static_cast<int>(i), t.clip->name()});
        }
        float at = wrapTime(t.loop ? WrapMode::Loop : WrapMode::Clamp, t.time, len);
        // The track index serves as the layer at full weight, which is what makes a higher track
        // override lower ones on the properties both drive.
        blender.add(*t.clip, at, static_cast<int>(i), 1);
    }
    if (!blender.empty()) blender.apply(gameObject(), &targets_);
    // Handlers may set animations again: what they queue is raised on the next frame.
    auto raising = std::move(pending_);
    // A moved-from vector has no guaranteed content, so it is emptied before handlers queue new
    // events into it.
    pending_.clear();
    // A handler may destroy this component; the reference is tested before each raise, and the
    // list being walked is a local that outlives it.
    Ref<Skeleton> self(this);
    for (const Pending& p : raising) {
        if (!self) return;
        (this->*p.event).raise(p.track, p.name);
    }
}

}  // namespace eng
