/*
 * Makes the throwaway data folder and starts the platform without a window, on a virtual clock and
 * a given seed, so that runs can be repeated.
 */
#include "bench/support/HeadlessGame.hpp"

#include <stdlib.h>

#include <string>

#include "content/Content.hpp"
#include "engine/core/Log.hpp"

namespace bench {

std::filesystem::path freshDataDir(std::string_view stem) {
    std::string dir = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    // mkdtemp overwrites the X's in `dir` itself, so the path built afterwards carries the real
    // folder name.
    return ::mkdtemp(dir.data()) ? std::filesystem::path(dir) : std::filesystem::path();
}

std::unique_ptr<eng::Platform> startHeadless(const std::filesystem::path& dataDir, unsigned seed,
                                             std::optional<eng::RendererKind> renderer) {
    eng::log::setQuiet(true);
    content::registerAll();
    eng::PlatformOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.renderer = renderer;
    options.engine.virtualClock = true;
    options.engine.seed = seed;
    return eng::Platform::start(options);
}

}  // namespace bench
