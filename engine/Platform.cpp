#include "engine/Platform.hpp"

#include "engine/core/Window.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/UISystem.hpp"

namespace eng {
namespace {
std::string lastStartError;
}

const std::string& Platform::lastError() { return lastStartError; }

std::unique_ptr<Platform> Platform::start(const PlatformOptions& options) {
    std::unique_ptr<Platform> p(new Platform);
    if (!options.headless) {
        p->window_ = Window::open("Bowstring", options.width, options.height);
        if (!p->window_) {
            lastStartError = "no window could be opened (is a display available? try --headless)";
            return nullptr;
        }
    }
    p->engine_ = std::make_unique<Engine>(options.engine);
    if (p->window_) p->engine_->setEventPump([w = p->window_.get()] { w->pumpEvents(); });
    RendererKind kind = options.renderer.value_or(
        p->window_ ? RendererKind::Window : (options.screenshotPath.empty() ? RendererKind::None : RendererKind::Software));
    p->engine_->addSystem(std::make_unique<UISystem>());
    p->engine_->addSystem(std::make_unique<RenderSystem>(kind, p->window_ ? p->window_->handle() : nullptr,
                                                         options.screenshotPath));
    return p;
}

Platform::~Platform() {
    // Objects go before the modules they use, and the window after both.
    engine_.reset();
    window_.reset();
}

}  // namespace eng
