#pragma once
// Pointer, touches and keys of the current frame, fed by the window or by a test script.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen this frame. Positions are screen pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = 0;            ///< lowest free small integer when the finger went down
    Vec2 position;               ///< where it is now
    Vec2 deltaPosition;          ///< how far it moved since last frame
    TouchPhase phase = TouchPhase::Began;
};

/// Keys the game reads (letters for test builds, Escape as the back key on desktop).
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, Left, Right, Up, Down, Count
};

/// The mouse alone (the UI's pointer -1), apart from the primary pointer that may be a touch.
struct MouseState {
    bool present = false;  ///< the mouse has been used at all
    bool held = false;     ///< the left button is held
    bool down = false;     ///< the left button went down this frame
    bool up = false;       ///< the left button was released this frame
    Vec2 position;         ///< where it is, in screen pixels
    Vec2 wheel;            ///< the wheel's turn this frame, in notches: x to the right, y away from the user
};

/// The input state of the frame. Reads are static so any game code can ask.
class Input {
public:
    // ---- reads ----
    /// Touches, oldest first; a finger lifted this frame is still listed (Ended, final position).
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    /// The touch with that finger id, or null.
    static const Touch* touch(int fingerId);
    /// The primary pointer (the mouse's left button, else the oldest touch) went down this frame.
    static bool pointerDown();
    /// The primary pointer was released this frame.
    static bool pointerUp();
    /// The primary pointer is held.
    static bool pointerHeld();
    /// Where the primary pointer is, in screen pixels.
    static Vec2 pointerPosition();
    /// Pressed this frame (no repeats).
    static bool keyDown(Key key);
    static bool keyHeld(Key key);
    /// The back key was pressed: true in exactly one frame per press, the same for every caller.
    static bool backPressed();
    /// The mouse's own state this frame.
    static MouseState mouse();

    // ---- feeding (window backend and scripts) ----
    /// Ages the state at the start of a frame: lifted touches leave, began becomes stationary.
    static void beginFrame();
    static void fingerDown(std::int64_t deviceFinger, Vec2 position);
    static void fingerMove(std::int64_t deviceFinger, Vec2 position);
    static void fingerUp(std::int64_t deviceFinger, Vec2 position);
    static void mouseDown(Vec2 position);
    static void mouseMove(Vec2 position);
    static void mouseUp(Vec2 position);
    static void mouseWheel(Vec2 notches);
    static void keyPress(Key key);
    static void keyRelease(Key key);
    static void back();
    /// Forgets everything (fresh engine).
    static void reset();
    /// Debug: also feed the mouse in as finger 0.
    static void setMouseAsTouch(bool on);
};

}  // namespace eng
