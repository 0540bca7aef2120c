/*
 * Opens fonts on first use and keeps them, with the sizes already measured, in one shared
 * `Library`. Measuring and rendering both go through `font`, which returns null when the library
 * or the file is unavailable, and each caller has its own fallback for that. `closeAll` empties
 * both caches, and a later call fills them again.
 */
#include "engine/ui/Fonts.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Log.hpp"

namespace eng {
namespace {
struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

constexpr const char* kFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                   "DejaVuSans-BoldOblique.ttf"};

struct Library {
    bool initTried = false, ok = false, missingLogged = false;
    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    // Measuring the same words again (every layout of a changing counter) is the common case.
    std::unordered_map<std::string, Vec2> measures;
};
Library& lib() {
    static Library l;
    return l;
}

TTF_Font* font(int pixelSize, bool bold, bool italic) {
    Library& l = lib();
    // Starting the library is tried once; a failure is remembered, so later calls return null
    // without another attempt or log line.
    if (!l.initTried) {
        l.initTried = true;
        l.ok = TTF_WasInit() || TTF_Init() == 0;
        if (!l.ok) log::error(fmt::format("Cannot start the font library: {}", TTF_GetError()));
    }
    if (!l.ok) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    // The two bits index `kFiles`: 0 regular, 1 bold, 2 italic, 3 both. Reordering that table
    // would swap the styles.
    int style = (bold ? 1 : 0) | (italic ? 2 : 0);
    auto key = std::make_pair(pixelSize, style);
    auto it = l.fonts.find(key);
    if (it != l.fonts.end()) return it->second.get();
    std::string path = std::string(BOWSTRING_FONT_DIR) + "/" + kFiles[style];
    std::unique_ptr<TTF_Font, FontCloser> f(TTF_OpenFont(path.c_str(), pixelSize));
    if (!f) {
        // A failed open is not cached, so the next call tries again, but only the first failure is
        // logged.
        if (!l.missingLogged) log::error(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
        l.missingLogged = true;
        return nullptr;
    }
    return l.fonts.emplace(key, std::move(f)).first->second.get();
}
}  // namespace

Vec2 Fonts::measure(std::string_view utf8, int pixelSize, bool bold, bool italic) {
    // The text comes last, so colons inside it cannot make two keys collide: bold "Hi" at 24 gives
    // "24:truefalse:Hi".
    std::string key = fmt::format("{}:{}{}:{}", pixelSize, bold, italic, utf8);
    auto& cache = lib().measures;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    TTF_Font* f = font(pixelSize, bold, italic);
    // Returned without caching, so a zero size does not outlive the failure.
    if (!f) return {};
    int w = 0, h = 0;
    std::string text(utf8);
    if (!text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
    // An empty run has no width but keeps the font's height, so a blank line still takes up room.
    Vec2 size{float(w), float(text.empty() ? TTF_FontHeight(f) : h)};
    // The whole cache is dropped once it passes 20000 entries, which bounds its memory when texts
    // keep changing.
    if (cache.size() > 20000) cache.clear();
    cache.emplace(std::move(key), size);
    return size;
}

float Fonts::lineSkip(int pixelSize) {
    TTF_Font* f = font(pixelSize, false, false);
    // Without a font the pixel size stands in, so lines still advance.
    return f ? float(TTF_FontLineSkip(f)) : float(pixelSize);
}

float Fonts::ascent(int pixelSize) {
    TTF_Font* f = font(pixelSize, false, false);
    return f ? float(TTF_FontAscent(f)) : float(pixelSize);
}

Pixmap Fonts::render(std::string_view utf8, int pixelSize, bool bold, bool italic) {
    TTF_Font* f = font(pixelSize, bold, italic);
    if (!f || utf8.empty()) return {};
    std::string text(utf8);
    std::unique_ptr<SDL_Surface, SurfaceFree> raw(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!raw) return {};
    std::unique_ptr<SDL_Surface, SurfaceFree> rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Pixmap out(rgba->w, rgba->h);
    // Copied row by row because the surface may pad its rows, making its pitch differ from the
    // pixmap's.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + y * out.pitch(), static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, out.pitch());
    return out;
}

void Fonts::closeAll() {
    lib().fonts.clear();
    lib().measures.clear();
}

}  // namespace eng
