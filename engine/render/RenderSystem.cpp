#include "engine/render/RenderSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DebugDraw.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Drawable.hpp"

namespace eng {

RenderSystem::RenderSystem(RendererKind kind, SDL_Window* window, std::string screenshotPath)
    : kind_(kind), screenshotPath_(std::move(screenshotPath)) {
    if (kind == RendererKind::Window && window) renderer_ = Renderer::forWindow(window);
    if (kind == RendererKind::Software) renderer_ = Renderer::software(Screen::width(), Screen::height());
    if (!screenshotPath_.empty() && !(renderer_ && renderer_->isSoftware()))
        shot_ = Renderer::software(Screen::width(), Screen::height());
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::drawScene(Renderer& renderer) {
    Camera* camera = Camera::main();
    CameraView view = Camera::mainView();
    renderer.begin(camera ? camera->clearColor() : Camera::kDefaultClear, Screen::width(), Screen::height());
    DrawContext context(renderer, view);
    for (Drawable* item : DrawOrder::items()) item->draw(context);
    DebugDraw::draw(context);
    renderer.present();
}

void RenderSystem::onRender() {
    if (renderer_) drawScene(*renderer_);
    // Only the frame that ends the run is written out, so only that one is drawn for it.
    if (shot_ && Engine::current().finalFrame()) drawScene(*shot_);
}

void RenderSystem::onShutdown() {
    if (screenshotPath_.empty()) return;
    if (Renderer* software = shot_ ? shot_.get() : renderer_.get())
        software->savePng(screenshotPath_);
}

}  // namespace eng
