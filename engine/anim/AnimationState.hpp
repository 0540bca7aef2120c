#pragma once
// One named state of a clip player: a clip with its playback settings.
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.hpp"

namespace eng {

/// A state of a clip player. `enabled` is "playing"; time runs at `speed` while it plays.
struct AnimationState {
    std::string name;                           ///< the state's name in its player
    std::shared_ptr<const AnimationClip> clip;  ///< what it plays (never null in a player)
    int layer = 0;                              ///< higher layers override lower ones by their weight
    float speed = 1;                            ///< playback rate; 0 holds the time (driven by hand)
    float weight = 1;                           ///< share in the blend of its layer
    float time = 0;                             ///< playback seconds (unwrapped for repeating clips)
    bool enabled = false;                       ///< playing
    bool fresh = false;                         ///< just played: an event at the start time still fires

    /// Seconds of one pass of the clip.
    float length() const { return clip ? clip->length() : 0; }
    /// Time as a fraction of the length (0 for an empty clip).
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    /// Sets the time as a fraction of the length; NaN is ignored.
    void setNormalizedTime(float n) {
        if (!std::isnan(n)) time = n * length();
    }
};

}  // namespace eng
