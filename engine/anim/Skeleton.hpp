#pragma once
// Plays a skeleton's named animations on tracks, with start, complete and end events.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.hpp"
#include "engine/anim/PathTargets.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace eng {

/// The skeleton player on the object whose children SkeletonData::build made. Higher tracks
/// override lower ones. Events are raised in the animation phase with (track, animation name).
class Skeleton : public Cloneable<Skeleton> {
public:
    /// The skeleton's bones, slots and animations.
    std::shared_ptr<const SkeletonData> data;
    /// Playback rate; 0 pauses.
    float timeScale = 1;
    /// Game time when true; real time when false (moves while the game's time is stopped).
    bool useTimeScale = true;

    /// An animation began on a track.
    Event<int, std::string> onStart;
    /// An animation reached its end: each pass of a loop, or once for a non-looping one.
    Event<int, std::string> onComplete;
    /// An animation left its track: replaced or cleared.
    Event<int, std::string> onEnd;

    /// Replaces the track's animation. Unknown name: error log, false, the track unchanged.
    bool setAnimation(int track, std::string_view name, bool loop);
    /// Ends the track's animation (its pose stays where it was).
    void clearTrack(int track);
    void clearTracks();
    /// Seconds of an animation (0 with an error log when unknown).
    float duration(std::string_view name) const;
    /// The animation on a track (empty: none).
    std::string currentAnimation(int track = 0) const;
    /// Seconds the track's animation has run (unwrapped).
    float trackTime(int track = 0) const;

private:
    friend class AnimationSystem;
    struct Track {
        std::shared_ptr<const AnimationClip> clip;
        bool loop = false;
        float time = 0;
        bool completed = false;
    };
    struct Pending {
        Event<int, std::string> Skeleton::*event;
        int track;
        std::string name;
    };
    /// Raises pending events, advances the tracks, applies the pose.
    void tick(float gameDt, float realDt);
    void endTrack(int track);

    std::vector<Track> tracks_;
    std::vector<Pending> pending_;
    PathTargets targets_;
};

}  // namespace eng
