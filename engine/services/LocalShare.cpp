/*
 * Serves share requests on a desktop: each call is first added to calls_, then carried out with
 * what SDL or the engine's renderer offers. The clipboard and the address opener are used only
 * when windowed_ is set; otherwise those requests are just recorded and logged. Failures end in an
 * error line, and only captureScreen also reports them to its caller.
 */
#include "engine/services/LocalShare.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"

namespace eng::services {

void LocalShare::shareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) {
    calls_.add("share", {{"subject", subject}, {"text", text}, {"chooserTitle", chooserTitle}});
    log::info(fmt::format("share: {}: {}", subject, text));
    // SDL takes a null-terminated string, which a string_view need not be, so a std::string copy
    // is passed; it lives until the call returns.
    if (windowed_ && SDL_SetClipboardText(std::string(text).c_str()) != 0)
        log::error(fmt::format("share: cannot copy to the clipboard: {}", SDL_GetError()));
}

void LocalShare::shareFile(std::string_view text, const std::filesystem::path& file,
                           std::string_view mimeType, std::string_view chooserTitle) {
    calls_.add(
        "shareFile",
        {{"text", text}, {"file", file.string()}, {"mimeType", mimeType}, {"chooserTitle", chooserTitle}});
    log::info(fmt::format("share: {} with {}", text, file.string()));
    // The desktop has no sheet to attach a file to: the text goes to the clipboard, the file stays.
    if (windowed_ && SDL_SetClipboardText(std::string(text).c_str()) != 0)
        log::error(fmt::format("share: cannot copy to the clipboard: {}", SDL_GetError()));
}

bool LocalShare::captureScreen(const std::filesystem::path& file) {
    calls_.add("capture", {{"file", file.string()}});
    // Draws the scene again into a separate software renderer of the current screen size, so the
    // capture does not depend on windowed_.
    auto renderer = Renderer::software(Screen::width(), Screen::height());
    RenderSystem::drawScene(*renderer);
    if (renderer->savePng(file.string())) return true;
    log::error(fmt::format("share: cannot write the screen to {}", file.string()));
    return false;
}

void LocalShare::openUrl(std::string_view url) {
    calls_.add("openUrl", {{"url", url}});
    log::info(fmt::format("open address: {}", url));
    if (windowed_ && SDL_OpenURL(std::string(url).c_str()) != 0)
        log::error(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace eng::services
