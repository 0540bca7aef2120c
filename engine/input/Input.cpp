/*
 * Keeps one process-wide record of fingers, mouse buttons and keys, which the feeding calls change
 * and the reads report. beginFrame has to run before a frame's events are fed, since it clears the
 * one-frame flags and ages the touches. Finger events edit a working list, and readers get a copy
 * of it that is rebuilt on the first read after a change. Once a mouse button or the wheel has
 * been used, the primary pointer follows the mouse and ignores touches until a reset.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace eng {
namespace {
// A device finger mapped to the small id the game sees.
struct Finger {
    std::int64_t device;
    Touch touch;
    bool endPending = false;  // lifted in the frame it went down: ends next frame
    bool movedThisFrame = false;
};

struct State {
    std::vector<Finger> fingers;
    std::vector<Touch> view;
    bool viewDirty = true;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vec2 mousePosition;
    Vec2 mouseWheel;
    // Set by a button or the wheel but not by movement, so a bare mouse move leaves touches as the
    // primary pointer.
    bool mouseUsed = false;
    bool mouseAsTouch = false;
    std::array<bool, static_cast<std::size_t>(Key::Count)> held{}, down{};
    bool backThisFrame = false;
};
State& s() {
    static State st;
    return st;
}

// Ended touches keep their id until beginFrame removes them, so a new finger cannot share it
// within the frame; with 0 and 2 listed the answer is 1.
int lowestFreeId() {
    for (int id = 0;; ++id) {
        bool used = std::any_of(s().fingers.begin(), s().fingers.end(),
                                [&](const Finger& f) { return f.touch.fingerId == id; });
        if (!used) return id;
    }
}

// Skips ended touches because a device may press again while its earlier touch is still listed for
// this frame.
Finger* findDevice(std::int64_t device) {
    for (auto& f : s().fingers)
        if (f.device == device && f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Cancelled)
            return &f;
    return nullptr;
}

constexpr std::int64_t kMouseFinger = -1000;
}  // namespace

const std::vector<Touch>& Input::touches() {
    State& st = s();
    if (st.viewDirty) {
        st.view.clear();
        for (auto& f : st.fingers) st.view.push_back(f.touch);
        st.viewDirty = false;
    }
    return st.view;
}

// The result points into the shared view, so it must not be kept past the next read that rebuilds
// it.
const Touch* Input::touch(int fingerId) {
    for (const Touch& t : touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::pointerDown() {
    if (s().mouseUsed) return s().mouseDown;
    auto& t = touches();
    return !t.empty() && t.front().phase == TouchPhase::Began;
}

bool Input::pointerUp() {
    if (s().mouseUsed) return s().mouseUp;
    auto& t = touches();
    return !t.empty() && (t.front().phase == TouchPhase::Ended || t.front().phase == TouchPhase::Cancelled);
}

bool Input::pointerHeld() {
    if (s().mouseUsed) return s().mouseHeld;
    auto& t = touches();
    return !t.empty() && t.front().phase != TouchPhase::Ended && t.front().phase != TouchPhase::Cancelled;
}

Vec2 Input::pointerPosition() {
    if (s().mouseUsed) return s().mousePosition;
    auto& t = touches();
    return t.empty() ? s().mousePosition : t.front().position;
}

bool Input::keyDown(Key key) { return s().down[static_cast<std::size_t>(key)]; }
bool Input::keyHeld(Key key) { return s().held[static_cast<std::size_t>(key)]; }
bool Input::backPressed() { return s().backThisFrame; }
MouseState Input::mouse() {
    return {s().mouseUsed, s().mouseHeld, s().mouseDown, s().mouseUp, s().mousePosition, s().mouseWheel};
}

void Input::beginFrame() {
    State& st = s();
    // Removal comes before ageing: a touch turned Ended by endPending below must stay listed for
    // this frame. A tap down and up in frame 1 reads Began there, Ended in frame 2 and is gone in
    // frame 3.
    std::erase_if(st.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Cancelled;
    });
    for (auto& f : st.fingers) {
        f.touch.deltaPosition = {};
        f.movedThisFrame = false;
        if (f.endPending) {
            f.touch.phase = TouchPhase::Ended;
            f.endPending = false;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
    }
    st.mouseDown = st.mouseUp = false;
    st.mouseWheel = {};
    st.down.fill(false);
    st.backThisFrame = false;
    st.viewDirty = true;
}

void Input::fingerDown(std::int64_t device, Vec2 position) {
    State& st = s();
    if (findDevice(device)) fingerUp(device, position);
    Finger f{device, Touch{lowestFreeId(), position, {}, TouchPhase::Began}};
    st.fingers.push_back(f);
    st.viewDirty = true;
}

void Input::fingerMove(std::int64_t device, Vec2 position) {
    Finger* f = findDevice(device);
    if (!f || f->endPending) return;
    // Adds up, so several moves in one frame give their total: x going from 10 to 13 to 18 yields
    // 8.
    f->touch.deltaPosition += position - f->touch.position;
    f->touch.position = position;
    // Began outranks Moved, or a press that moves in its first frame would be missed by
    // pointerDown.
    if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
    s().viewDirty = true;
}

void Input::fingerUp(std::int64_t device, Vec2 position) {
    Finger* f = findDevice(device);
    if (!f || f->endPending) return;
    f->touch.deltaPosition += position - f->touch.position;
    f->touch.position = position;
    // A tap that began this frame shows as began now and as ended next frame.
    if (f->touch.phase == TouchPhase::Began)
        f->endPending = true;
    else
        f->touch.phase = TouchPhase::Ended;
    s().viewDirty = true;
}

void Input::mouseDown(Vec2 position) {
    State& st = s();
    st.mouseUsed = true;
    st.mouseHeld = true;
    st.mouseDown = true;
    st.mousePosition = position;
    if (st.mouseAsTouch) fingerDown(kMouseFinger, position);
}

void Input::mouseMove(Vec2 position) {
    State& st = s();
    st.mousePosition = position;
    if (st.mouseAsTouch && st.mouseHeld) fingerMove(kMouseFinger, position);
}

void Input::mouseUp(Vec2 position) {
    State& st = s();
    st.mouseUsed = true;
    st.mouseHeld = false;
    st.mouseUp = true;
    st.mousePosition = position;
    if (st.mouseAsTouch) fingerUp(kMouseFinger, position);
}

void Input::mouseWheel(Vec2 notches) {
    State& st = s();
    st.mouseUsed = true;
    st.mouseWheel += notches;
}

void Input::keyPress(Key key) {
    auto i = static_cast<std::size_t>(key);
    // Repeats arrive while the key is held and must not set down again.
    if (!s().held[i]) s().down[i] = true;
    s().held[i] = true;
    if (key == Key::Escape) back();
}

void Input::keyRelease(Key key) { s().held[static_cast<std::size_t>(key)] = false; }

void Input::back() { s().backThisFrame = true; }

void Input::reset() {
    // The debug switch is a setting, not input, so it survives the wipe.
    bool asTouch = s().mouseAsTouch;
    s() = State{};
    s().mouseAsTouch = asTouch;
}

void Input::setMouseAsTouch(bool on) { s().mouseAsTouch = on; }

}  // namespace eng
