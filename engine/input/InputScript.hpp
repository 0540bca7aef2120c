#pragma once
// Timed input for tests and autoplay: events fed in at the input phase of their frame.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/input/Input.hpp"

namespace eng {

/// A list of input events by frame number (frames counted from when the script is installed).
class InputScript {
public:
    InputScript& fingerDown(std::int64_t frame, int finger, Vec2 pos) { return add(frame, [=] { Input::fingerDown(finger, pos); }); }
    InputScript& fingerMove(std::int64_t frame, int finger, Vec2 pos) { return add(frame, [=] { Input::fingerMove(finger, pos); }); }
    InputScript& fingerUp(std::int64_t frame, int finger, Vec2 pos) { return add(frame, [=] { Input::fingerUp(finger, pos); }); }
    InputScript& mouseDown(std::int64_t frame, Vec2 pos) { return add(frame, [=] { Input::mouseDown(pos); }); }
    InputScript& mouseMove(std::int64_t frame, Vec2 pos) { return add(frame, [=] { Input::mouseMove(pos); }); }
    InputScript& mouseUp(std::int64_t frame, Vec2 pos) { return add(frame, [=] { Input::mouseUp(pos); }); }
    InputScript& mouseWheel(std::int64_t frame, Vec2 notches) {
        return add(frame, [=] { Input::mouseWheel(notches); });
    }
    /// Press in one frame, release in the next.
    InputScript& key(std::int64_t frame, Key k) {
        add(frame, [=] { Input::keyPress(k); });
        return add(frame + 1, [=] { Input::keyRelease(k); });
    }
    InputScript& back(std::int64_t frame) { return add(frame, [] { Input::back(); }); }
    /// A finger (or the mouse, finger < 0) goes down at `from`, moves evenly to `to` over `frames`
    /// frames and lifts there one frame later.
    InputScript& drag(std::int64_t frame, int finger, Vec2 from, Vec2 to, int frames);
    /// Any other event (pause, resume) by a callback.
    InputScript& add(std::int64_t frame, std::function<void()> event) {
        events_[frame].push_back(std::move(event));
        return *this;
    }

    /// Feeds the events due at this script frame; returns false once nothing is left.
    bool feed(std::int64_t frame);
    bool empty() const { return events_.empty(); }
    /// The last frame with an event.
    std::int64_t lastFrame() const { return events_.empty() ? 0 : events_.rbegin()->first; }

private:
    std::map<std::int64_t, std::vector<std::function<void()>>> events_;
};

}  // namespace eng
