/*
 * Records and logs each request, then passes it to SDL if there is a window. A failure there is
 * only logged; the caller is not told.
 */
#include "engine/services/LocalShare.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <string>

#include "engine/core/Log.hpp"

namespace eng::services {

void LocalShare::shareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) {
    calls_.add("share", {{"subject", subject}, {"text", text}, {"chooserTitle", chooserTitle}});
    log::info(fmt::format("share: {}: {}", subject, text));
    // SDL needs a null-terminated string, which a string_view does not promise, hence the copy.
    if (windowed_ && SDL_SetClipboardText(std::string(text).c_str()) != 0)
        log::error(fmt::format("share: cannot copy to the clipboard: {}", SDL_GetError()));
}

void LocalShare::openUrl(std::string_view url) {
    calls_.add("openUrl", {{"url", url}});
    log::info(fmt::format("open address: {}", url));
    if (windowed_ && SDL_OpenURL(std::string(url).c_str()) != 0)
        log::error(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace eng::services
