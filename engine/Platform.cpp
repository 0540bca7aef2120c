/*
 * Brings the engine up in a fixed order and takes it down again: the data folder's lock first,
 * then the window, the store and the systems, with rendering added last. A failed start returns
 * null and leaves its reason in one string shared by the whole process. Destruction goes through
 * shutDown, which a caller can also run earlier to learn whether the screenshot was written.
 */
#include "engine/Platform.hpp"

#include "engine/anim/AnimationSystem.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/MixerAudioBackend.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/Window.hpp"
#include "engine/net/HttpSystem.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/services/BannerStrip.hpp"
#include "engine/services/Services.hpp"
#include "engine/services/ServicesSystem.hpp"
#include "engine/services/WindowVideoPresenter.hpp"
#include "engine/store/FolderLock.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UISystem.hpp"

#include <fmt/format.h>
#include <fmt/std.h>

namespace eng {
namespace {
// Written only when a start fails and not cleared by a later success, so it has meaning only right
// after start returned null.
std::string lastStartError;
}

const std::string& Platform::lastError() { return lastStartError; }

Platform::Platform() = default;

std::unique_ptr<Platform> Platform::start(const PlatformOptions& options) {
    std::unique_ptr<Platform> p(new Platform);
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        // Taken before the store opens the same folder. The early return destroys p, whose
        // destructor runs shutDown with the window and engine still null.
        p->folderLock_ = std::make_unique<FolderLock>(options.dataDir);
        if (!p->folderLock_->held()) {
            lastStartError =
                fmt::format("another copy of the game is using the data folder {}", options.dataDir);
            return nullptr;
        }
    }
    if (!options.headless) {
        p->window_ = Window::open("Bowstring", options.width, options.height);
        if (!p->window_) {
            lastStartError = "no window could be opened (is a display available? try --headless)";
            return nullptr;
        }
    }
    setStore(options.dataDir.empty() ? PreferenceStore::inMemory() : PreferenceStore::open(options.dataDir));
    p->engine_ = std::make_unique<Engine>(options.engine);
    p->engine_->addSystem(std::make_unique<net::HttpSystem>());
    services::LocalServiceOptions serviceOptions{options.dataDir, !options.headless, {}};
    serviceOptions.ads.answer = options.adAnswer;
    p->engine_->addSystem(std::make_unique<services::ServicesSystem>(services::localServices(serviceOptions)));
    p->engine_->addSystem(std::make_unique<TweenSystem>());
    p->engine_->addSystem(std::make_unique<AnimationSystem>());
    std::unique_ptr<AudioBackend> sound;
    if (!options.headless) sound = MixerAudioBackend::open();
    // Reached by headless runs and also when the mixer gives no backend, so a machine without
    // sound still starts.
    if (!sound) sound = std::make_unique<NullAudioBackend>();
    p->engine_->addSystem(std::make_unique<AudioSystem>(std::move(sound)));
    p->engine_->addSystem(std::make_unique<PhysicsSystem>());
    // The pump holds a bare Window pointer, which is why shutDown drops the engine before the
    // window.
    if (p->window_) p->engine_->setEventPump([w = p->window_.get()] { w->pumpEvents(); });
    RendererKind kind = options.renderer.value_or(p->window_ ? RendererKind::Window : RendererKind::None);
    p->engine_->addSystem(std::make_unique<UISystem>());
    // Headless runs keep the stand-in's set answers; a window shows its banner and videos.
    auto* ads = p->window_ ? dynamic_cast<services::LocalAds*>(&services::ads()) : nullptr;
    if (ads) {
        ads->setPresenter(std::make_unique<services::WindowVideoPresenter>());
        services::BannerStrip::create();
    }
    // The callback keeps a bare pointer to the platform. It stays valid when p is handed to the
    // caller, since only the unique_ptr moves and not the object.
    p->engine_->addSystem(std::make_unique<RenderSystem>(
        kind, p->window_ ? p->window_->handle() : nullptr, options.screenshotPath,
        [platform = p.get()](bool written) { platform->screenshotWritten_ = written; }));
    // With no screenshot asked for, the result counts as good from the start; otherwise it stays
    // false until the callback reports a written file.
    p->screenshotWritten_ = options.screenshotPath.empty();
    return p;
}

Platform::~Platform() {
    shutDown();
}

bool Platform::shutDown() {
    // Objects go before the modules they use, and the window after both.
    engine_.reset();
    setStore(nullptr);
    window_.reset();
    folderLock_.reset();
    return screenshotWritten_;
}

}  // namespace eng
