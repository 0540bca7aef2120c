/*
 * Plays recorded input back by script frame: events sit in a map keyed by frame, and feed() runs
 * those of the current frame in the order they were added.
 */
#include "engine/input/InputScript.hpp"

namespace eng {

// With frame 10 and frames 4, the press is at 10, moves at 11 to 14 and the release at 15.
InputScript& InputScript::drag(std::int64_t frame, int finger, Vec2 from, Vec2 to, int frames) {
    if (frames < 1) frames = 1;
    if (finger < 0)
        mouseDown(frame, from);
    else
        fingerDown(frame, finger, from);
    for (int i = 1; i <= frames; ++i) {
        Vec2 p = Vec2::lerp(from, to, static_cast<float>(i) / frames);
        if (finger < 0)
            mouseMove(frame + i, p);
        else
            fingerMove(frame + i, finger, p);
    }
    return finger < 0 ? mouseUp(frame + frames + 1, to) : fingerUp(frame + frames + 1, finger, to);
}

// Events of skipped frames are dropped unplayed.
bool InputScript::feed(std::int64_t frame) {
    auto it = events_.find(frame);
    if (it != events_.end()) {
        for (auto& e : it->second) e();
        events_.erase(it);
    }
    while (!events_.empty() && events_.begin()->first < frame) events_.erase(events_.begin());
    return !events_.empty();
}

}  // namespace eng
