#pragma once
// Starts the engine with every platform module, in a window or headless.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/render/RendererKind.hpp"

namespace eng {

class FolderLock;
class Window;

/// How the platform starts.
struct PlatformOptions {
    /// No window: the virtual clock, no video or sound device.
    bool headless = true;
    /// Window size in pixels.
    int width = 1280, height = 720;
    /// The player's data folder (store, service logs); empty keeps everything in memory (tests).
    std::filesystem::path dataDir;
    /// How the ad stand-in answers video requests.
    services::AdAnswer adAnswer = services::AdAnswer::Ready;
    /// When set, the run's final frame is drawn in software and written there as a PNG at shutdown.
    std::string screenshotPath;
    /// Overrides the drawing backend (default: Window with a window, else None).
    std::optional<RendererKind> renderer;
    EngineOptions engine;
};

/// The running platform: the engine with its modules and, in a window, the window.
class Platform {
public:
    /// Starts everything; null (see lastError) when another copy of the game uses the data folder
    /// or the window cannot open.
    static std::unique_ptr<Platform> start(const PlatformOptions& options);
    /// Why the last start failed.
    static const std::string& lastError();
    ~Platform();

    /// Shuts everything down: the engine (which writes the screenshot), the store, the window and
    /// the data folder's lock. False when a screenshot was asked for and could not be written.
    bool shutDown();

    Engine& engine() { return *engine_; }
    /// The window, or null headless.
    Window* window() { return window_.get(); }

private:
    Platform();
    // Released last: the folder is this copy's until everything in it is closed.
    std::unique_ptr<FolderLock> folderLock_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_;
    bool screenshotWritten_ = false;
};

}  // namespace eng
