#include "engine/render/Renderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"

namespace eng {
namespace {
struct SdlDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// SDL's software blitters have fast paths into ARGB8888 only; everything else falls to a slow generic
// blit, several times slower for a busy screen.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Textures not drawn for this many frames are released (counters and timers make new text runs often).
constexpr std::uint64_t kTextureIdleFrames = 300;

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
// SDL's software renderer cuts a float rectangle's position and size to whole pixels separately, so
// two rectangles that meet at a fraction (the pieces of a scaled 9-slice) can leave a pixel between
// them. Rounding both edges instead makes rectangles that share an edge share its pixel column; a
// rectangle thinner than a pixel keeps the pixel its middle falls in.
SDL_FRect snapped(Rect r) {
    auto span = [](float from, float length) -> std::pair<float, float> {
        float a = std::round(from), b = std::round(from + length);
        if (b <= a && length > 0) a = std::floor(from + length / 2), b = a + 1;
        return {a, b - a};
    };
    auto [x, w] = span(r.x, r.width);
    auto [y, h] = span(r.y, r.height);
    return {x, y, w, h};
}
}  // namespace

struct Renderer::State {
    SdlPtr<SDL_Surface> surface;  // software output only
    SdlPtr<SDL_Renderer> renderer;
    struct CachedTexture {
        SdlPtr<SDL_Texture> texture;
        std::uint64_t lastUsed = 0;
        bool opaque = false;  // every pixel has full alpha
    };
    std::unordered_map<std::string, CachedTexture> textures;
    std::uint64_t frame = 0;
    std::vector<SDL_Vertex> scratch;

    CachedTexture* find(std::string_view key) {
        auto it = textures.find(std::string(key));
        if (it == textures.end()) return nullptr;
        it->second.lastUsed = frame;
        return &it->second;
    }
    bool makeSoftware(int w, int h) {
        textures.clear();
        renderer.reset();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, kFormat));
        if (!surface) return false;
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        return renderer != nullptr;
    }
};

Renderer::Renderer(std::unique_ptr<State> state) : s_(std::move(state)) {
    SDL_SetRenderDrawBlendMode(s_->renderer.get(), SDL_BLENDMODE_BLEND);
}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window) {
    auto s = std::make_unique<State>();
    s->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!s->renderer) {
        log::warn(fmt::format("No accelerated renderer ({}); drawing in software", SDL_GetError()));
        s->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!s->renderer) {
        log::error(fmt::format("Cannot create the window's renderer: {}", SDL_GetError()));
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(s)));
}

std::unique_ptr<Renderer> Renderer::software(int width, int height) {
    auto s = std::make_unique<State>();
    if (!s->makeSoftware(width, height)) {
        log::error(fmt::format("Cannot create the software renderer: {}", SDL_GetError()));
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(s)));
}

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s_->renderer.get(), &w, &h);
    return w;
}
int Renderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s_->renderer.get(), &w, &h);
    return h;
}
bool Renderer::isSoftware() const { return s_->surface != nullptr; }

void Renderer::begin(Color clear, int width, int height) {
    ++s_->frame;
    if (s_->surface && (s_->surface->w != width || s_->surface->h != height)) {
        if (!s_->makeSoftware(width, height)) log::error(fmt::format("Cannot resize the software renderer: {}", SDL_GetError()));
        SDL_SetRenderDrawBlendMode(s_->renderer.get(), SDL_BLENDMODE_BLEND);
    }
    std::erase_if(s_->textures, [&](const auto& e) { return s_->frame - e.second.lastUsed > kTextureIdleFrames; });
    SDL_RenderSetClipRect(s_->renderer.get(), nullptr);
    SDL_Color c = sdlColor(clear);
    SDL_SetRenderDrawColor(s_->renderer.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(s_->renderer.get());
}

void Renderer::present() { SDL_RenderPresent(s_->renderer.get()); }

bool Renderer::hasTexture(std::string_view key) { return s_->find(key) != nullptr; }

void Renderer::addTexture(std::string key, const Pixmap& pixels) {
    if (pixels.empty()) return;
    SdlPtr<SDL_Texture> t(
        SDL_CreateTexture(s_->renderer.get(), kFormat, SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height()));
    if (!t) {
        log::error(fmt::format("Cannot create a texture of {}x{}: {}", pixels.width(), pixels.height(), SDL_GetError()));
        return;
    }
    std::vector<std::uint8_t> converted(std::size_t(pixels.pitch()) * pixels.height());
    SDL_ConvertPixels(pixels.width(), pixels.height(), SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch(), kFormat,
                      converted.data(), pixels.pitch());
    SDL_UpdateTexture(t.get(), nullptr, converted.data(), pixels.pitch());
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    bool opaque = true;
    for (std::size_t i = 3; i < converted.size() && opaque; i += 4) opaque = pixels.data()[i] == 255;
    s_->textures[std::move(key)] = {std::move(t), s_->frame, opaque};
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, std::string_view texture) {
    State::CachedTexture* cached = texture.empty() ? nullptr : s_->find(texture);
    if (!texture.empty() && !cached) return;
    SDL_Texture* t = cached ? cached->texture.get() : nullptr;
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto& out = s_->scratch;
    out.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        out[i] = {{vertices[i].position.x, vertices[i].position.y}, sdlColor(vertices[i].color),
                  {vertices[i].uv.x, vertices[i].uv.y}};
    SDL_RenderGeometry(s_->renderer.get(), t, out.data(), int(out.size()), indices.data(), int(indices.size()));
}

void Renderer::fillRect(Rect pixels, Color color) {
    SDL_FRect r = snapped(pixels);
    if (r.w <= 0 || r.h <= 0) return;
    SDL_Color c = sdlColor(color);
    // An opaque fill needs no blending, and the plain fill is far cheaper in software.
    SDL_SetRenderDrawBlendMode(s_->renderer.get(), c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(s_->renderer.get(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(s_->renderer.get(), &r);
    SDL_SetRenderDrawBlendMode(s_->renderer.get(), SDL_BLENDMODE_BLEND);
}

void Renderer::copy(std::string_view texture, Rect uv, Rect pixels, Color tint) {
    State::CachedTexture* cached = s_->find(texture);
    if (!cached) return;
    SDL_Texture* t = cached->texture.get();
    SDL_Color c = sdlColor(tint);
    // Opaque pictures (backdrops) copy without blending: in software the blend is most of the cost.
    SDL_SetTextureBlendMode(t, cached->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    SDL_Rect src{int(std::lround(uv.x * w)), int(std::lround(uv.y * h)), int(std::lround(uv.width * w)),
                 int(std::lround(uv.height * h))};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect r = snapped(pixels);
    if (r.w <= 0 || r.h <= 0) return;
    SDL_RenderCopyF(s_->renderer.get(), t, &src, &r);
}

void Renderer::setClip(std::optional<Rect> pixels) {
    if (!pixels) {
        SDL_RenderSetClipRect(s_->renderer.get(), nullptr);
        return;
    }
    // SDL clips to whole pixels; rounding the edges keeps neighbouring masks from overlapping.
    int x0 = int(std::lround(pixels->x)), y0 = int(std::lround(pixels->y));
    int x1 = int(std::lround(pixels->x + pixels->width)), y1 = int(std::lround(pixels->y + pixels->height));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(s_->renderer.get(), &r);
}

Color Renderer::readPixel(int x, int y) const {
    std::uint8_t p[4] = {0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(s_->renderer.get(), &r, SDL_PIXELFORMAT_RGBA32, p, 4) != 0) return Color::clear();
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Renderer::savePng(const std::string& path) const {
    int w = width(), h = height();
    SdlPtr<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    // A short name of its own: the final name may already be as long as names go.
    const std::filesystem::path part =
        std::filesystem::path(path).parent_path() / fmt::format(".bowstring-{}.png.part", ::getpid());
    std::error_code ec;
    if (!shot ||
        SDL_RenderReadPixels(s_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                             shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), part.c_str()) != 0) {
        log::error(fmt::format("Cannot write the screenshot {}: {}", path, SDL_GetError()));
        std::filesystem::remove(part, ec);
        return false;
    }
    std::filesystem::rename(part, path, ec);
    if (ec) {
        log::error(fmt::format("Cannot write the screenshot {}: {}", path, ec.message()));
        std::filesystem::remove(part, ec);
        return false;
    }
    log::info(fmt::format("Screenshot written to {}", path));
    return true;
}

}  // namespace eng
