#pragma once
// The render pass (frame phase 13): each camera in depth order clears its viewport and draws the
// sorted items it sees.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.hpp"
#include "engine/render/DebugDraw.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/RendererKind.hpp"

struct SDL_Window;

namespace eng {

class RenderSystem : public System {
public:
    /// The debug lines of this run (see DebugDraw).
    struct DebugState {
        bool enabled = false;                ///< drawn only while on
        std::vector<DebugDraw::Line> lines;  ///< timed lines, oldest first
    };

    /// A pass drawing with that backend (the window is needed for RendererKind::Window). A non-empty
    /// `screenshotPath` writes the last frame there as a PNG when the engine shuts down, and tells
    /// `onScreenshot` whether it was written.
    RenderSystem(RendererKind kind, SDL_Window* window = nullptr, std::string screenshotPath = {},
                 std::function<void(bool written)> onScreenshot = {});
    ~RenderSystem() override;

    /// The backend in use, or null when drawing nothing.
    Renderer* renderer() { return renderer_.get(); }
    /// Which backend was asked for.
    RendererKind kind() const { return kind_; }

    /// Draws the current scene, then the debug lines, into a renderer and finishes the frame (also
    /// used by tests).
    static void drawScene(Renderer& renderer);
    /// The debug lines and their switch.
    DebugState& debugState() { return debug_; }

    void onRender() override;
    void onShutdown() override;

private:
    RendererKind kind_;
    std::unique_ptr<Renderer> renderer_;
    // The screenshot's software target, drawn in the run's final frame: by shutdown the scene is gone.
    std::unique_ptr<Renderer> shot_;
    std::string screenshotPath_;
    std::function<void(bool)> onScreenshot_;
    DebugState debug_;
};

}  // namespace eng
