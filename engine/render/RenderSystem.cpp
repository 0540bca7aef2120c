#include "engine/render/RenderSystem.hpp"

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DebugDraw.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Drawable.hpp"

namespace eng {

RenderSystem::RenderSystem(RendererKind kind, SDL_Window* window, std::string screenshotPath,
                           std::function<void(bool)> onScreenshot)
    : kind_(kind), screenshotPath_(std::move(screenshotPath)), onScreenshot_(std::move(onScreenshot)) {
    if (kind == RendererKind::Window && window) renderer_ = Renderer::forWindow(window);
    if (kind == RendererKind::Software) renderer_ = Renderer::software(Screen::width(), Screen::height());
    if (!screenshotPath_.empty() && !(renderer_ && renderer_->isSoftware()))
        shot_ = Renderer::software(Screen::width(), Screen::height());
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::drawScene(Renderer& renderer) {
    std::vector<Drawable*> items = DrawOrder::items();
    std::vector<Camera*> cameras = Camera::drawingOrder();
    if (cameras.empty()) {
        renderer.begin(Camera::kDefaultClear, Screen::width(), Screen::height());
        DrawContext context(renderer, Camera::mainView());
        for (Drawable* item : items) item->draw(context);
        DebugDraw::draw(context);
        renderer.present();
        return;
    }
    // The frame starts cleared to the first camera's colour when it fills the screen, which spares
    // that camera a fill of its own.
    const Camera* first = cameras.front();
    bool firstClears = first->clearFlags() == CameraClear::SolidColor && first->view().fullScreen();
    renderer.begin(firstClears ? first->clearColor() : Camera::kDefaultClear, Screen::width(),
                   Screen::height());
    const Camera* main = Camera::main();
    for (const Camera* camera : cameras) {
        DrawContext context(renderer, camera->view());
        if (camera->clearFlags() == CameraClear::SolidColor && !(camera == first && firstClears))
            renderer.fillRect(context.viewportPixels(), camera->clearColor());
        bool isMain = camera == main;
        for (Drawable* item : items)
            if (item->drawnBy(camera, isMain)) item->draw(context);
        // Debug lines are drawn once, over the main camera's view.
        if (isMain) DebugDraw::draw(context);
    }
    renderer.present();
}

void RenderSystem::onRender() {
    if (renderer_) drawScene(*renderer_);
    // Only the frame that ends the run is written out, so only that one is drawn for it.
    if (shot_ && Engine::current().finalFrame()) drawScene(*shot_);
}

void RenderSystem::onShutdown() {
    if (screenshotPath_.empty()) return;
    Renderer* software = shot_ ? shot_.get() : renderer_.get();
    const bool written = software && software->savePng(screenshotPath_);
    if (onScreenshot_) onScreenshot_(written);
}

}  // namespace eng
