/*
 * Turns SDL's window and event queue into the engine's own input, screen and application state.
 * Opening starts the video system, makes the window and publishes its size; after that each pump
 * empties the queue and hands every event it knows to Input, App or Screen. Pointer positions
 * leave here in pixels with y upwards, the same pixel units in which the screen size is published.
 */
#include "engine/core/Window.hpp"

#include <SDL2/SDL.h>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"

namespace eng {
namespace {
// Scancodes name a key's physical place, so letters follow the US layout's positions whatever is
// printed on the keys. A key without a match gives nullopt, and the event is dropped.
std::optional<Key> keyOf(SDL_Scancode code) {
    // Needs Key's letters to be consecutive and in alphabetical order, as SDL's are: D becomes
    // Key::A + 3.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_ESCAPE:
        // Android's back button arrives as this scancode and so acts as Escape.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}
}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    // Mouse and touch stay apart: the game sees the mouse as the pointer and fingers as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(fmt::format("Cannot start the video system: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        log::error(fmt::format("Cannot open the window: {}", SDL_GetError()));
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(w));
    // Publishes the size before the window is handed out, without waiting for a size event.
    window->updateScreen();
    return window;
}

Window::~Window() {
    // The window goes before the video system it belongs to. SDL counts subsystem starts, so this
    // quit pairs with the one start in open.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::updateScreen() {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    float ddpi = 0;
    // Only the diagonal value is asked for; a failed query reports 0, which Screen takes as
    // unknown.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) != 0) ddpi = 0;
    Screen::set(w, h, ddpi);
}

void Window::pumpEvents() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // Mouse events come in window units, which differ from pixels on a high-density display. An
    // 800x600 window with 1600x1200 pixels has a scale of 2, so a click at (100, 50) becomes (200,
    // 1100). A window of zero size uses 1 instead of dividing by zero.
    float sx = w > 0 ? float(pw) / w : 1, sy = h > 0 ? float(ph) / h : 1;
    // SDL counts y downwards from the top; the game counts upwards from the bottom.
    auto mouse = [&](int x, int y) { return Vec2{x * sx, ph - y * sy}; };
    // Finger positions are fractions of the window, so they scale by the pixel size directly:
    // (0.5, 0.25) in 1600x1200 gives (800, 900).
    auto finger = [&](float x, float y) { return Vec2{x * pw, ph - y * ph}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: App::quit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::mouseDown(mouse(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::mouseUp(mouse(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: Input::mouseMove(mouse(e.motion.x, e.motion.y)); break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports its amounts with the opposite sign; this turns them
                // back, so Input gets one direction convention.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::mouseWheel(Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip);
                break;
            }
            case SDL_FINGERDOWN: Input::fingerDown(e.tfinger.fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_FINGERMOTION: Input::fingerMove(e.tfinger.fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_FINGERUP: Input::fingerUp(e.tfinger.fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_KEYDOWN:
                // Drops the system's auto-repeat, so a held key counts as one press.
                if (!e.key.repeat)
                    if (auto k = keyOf(e.key.keysym.scancode)) Input::keyPress(*k);
                break;
            case SDL_KEYUP:
                if (auto k = keyOf(e.key.keysym.scancode)) Input::keyRelease(*k);
                break;
            case SDL_WINDOWEVENT:
                // SDL sends this event for resizes made by the program as well as by the user,
                // unlike SDL_WINDOWEVENT_RESIZED.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreen();
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) App::onPause().raise();
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) App::onResume().raise();
                break;
            // Mobile systems announce the switch away and back through these events, which raise
            // the same pause and resume as minimising and restoring a window.
            case SDL_APP_WILLENTERBACKGROUND: App::onPause().raise(); break;
            case SDL_APP_DIDENTERFOREGROUND: App::onResume().raise(); break;
            default: break;
        }
    }
}

}  // namespace eng
