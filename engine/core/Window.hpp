#pragma once
// The desktop window and its event pump: mouse, touch, keys, resize, minimise, close.
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

class Window {
public:
    /// Opens a resizable window; null with an error line when the video driver fails.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Reads every pending event into the input state (installed as the engine's event pump).
    void pumpEvents();
    /// The SDL window, for the renderer.
    SDL_Window* handle() const { return window_; }

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    void updateScreen();
    SDL_Window* window_;
};

}  // namespace eng
