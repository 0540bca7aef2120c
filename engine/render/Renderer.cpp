#include "engine/render/Renderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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
// Tinted copies not drawn for this many frames are released.
constexpr std::uint64_t kTintIdleFrames = 30;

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
        // A partly clear picture keeps its pixels, so that a part of it drawn alone (the middle of a
        // 9-sliced panel) can be drawn as what it is: a plain fill when it is one solid colour, an
        // unblended copy when it is solid.
        int width = 0;
        std::vector<SDL_Color> pixels;
        struct Part {
            bool solid = true;    // every pixel has full alpha
            bool uniform = true;  // and they are all one colour
            SDL_Color colour{};
        };
        std::unordered_map<std::uint64_t, Part> parts;
        // Tinted copies of a partly clear picture, made once per tint: in software a tinted blend
        // costs half again as much as a plain one. Idle ones go soon (a fade makes a new tint a frame).
        struct Tinted {
            SdlPtr<SDL_Texture> texture;
            std::uint64_t lastUsed = 0;
        };
        std::unordered_map<std::uint32_t, Tinted> tinted;

        Part part(const SDL_Rect& r) {
            if (opaque || pixels.empty()) return {opaque, false, {}};
            const std::uint64_t key = (std::uint64_t(std::uint16_t(r.x)) << 48) |
                                      (std::uint64_t(std::uint16_t(r.y)) << 32) |
                                      (std::uint64_t(std::uint16_t(r.w)) << 16) | std::uint16_t(r.h);
            auto [it, fresh] = parts.try_emplace(key);
            Part& p = it->second;
            if (!fresh) return p;
            p.colour = pixels[std::size_t(r.y) * std::size_t(width) + std::size_t(r.x)];
            for (int y = r.y; y < r.y + r.h && p.solid; ++y)
                for (int x = r.x; x < r.x + r.w && p.solid; ++x) {
                    const SDL_Color c = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
                    p.solid = c.a == 255;
                    p.uniform = p.uniform && c.r == p.colour.r && c.g == p.colour.g && c.b == p.colour.b;
                }
            p.uniform = p.uniform && p.solid;
            return p;
        }
    };
    std::unordered_map<std::string, CachedTexture> textures;
    std::uint64_t frame = 0;

    /// A translucent fill straight into the software surface: the dim behind every popup covers the
    /// screen, and SDL's own blended fill costs several times as much. Same sums as SDL's blend.
    void blendFill(const SDL_FRect& area, SDL_Color c) {
        SDL_RenderFlush(renderer.get());
        SDL_Rect r{int(area.x), int(area.y), int(area.w), int(area.h)};
        SDL_Rect clip{0, 0, surface->w, surface->h};
        if (SDL_RenderIsClipEnabled(renderer.get())) {
            SDL_Rect set;
            SDL_RenderGetClipRect(renderer.get(), &set);
            SDL_IntersectRect(&clip, &set, &clip);
        }
        if (!SDL_IntersectRect(&r, &clip, &r)) return;
        // Two channels at a time: each product over 255 rounded with the (x + 128 + (x + 128) / 256) / 256
        // identity, the colour's own share added premultiplied.
        const std::uint32_t inva = 255u - c.a;
        auto share = [&](unsigned v) { return (v * c.a + 127) / 255; };
        const std::uint32_t source =
            (std::uint32_t(c.a) << 24) | (share(c.r) << 16) | (share(c.g) << 8) | share(c.b);
        // The bounds in locals: the rows are written through a pointer that may alias the rect's ints,
        // which would reload them on every pixel and keep the loop from being vectorised.
        const int top = r.y, bottom = r.y + r.h, left = r.x, width = r.w, pitch = surface->pitch;
        auto* const pixels = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = top; y < bottom; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * pitch) + left;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t d = row[x];
                std::uint32_t rb = (d & 0xff00ffu) * inva + 0x800080u;
                rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
                std::uint32_t ag = ((d >> 8) & 0xff00ffu) * inva + 0x800080u;
                ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
                row[x] = (rb | ag) + source;
            }
        }
    }

    /// The picture with the tint multiplied in; null when it cannot be made (the plain one is then
    /// drawn with the tint as a modulation).
    SDL_Texture* tintedOf(CachedTexture& t, SDL_Color c) {
        const std::uint32_t key =
            (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
        auto [it, fresh] = t.tinted.try_emplace(key);
        it->second.lastUsed = frame;
        if (!fresh) return it->second.texture.get();
        int w = 0, h = 0;
        SDL_QueryTexture(t.texture.get(), nullptr, nullptr, &w, &h);
        std::vector<SDL_Color> mixed(t.pixels.size());
        auto mod = [](Uint8 a, Uint8 b) { return Uint8((unsigned(a) * b + 127) / 255); };
        for (std::size_t i = 0; i < mixed.size(); ++i) {
            const SDL_Color p = t.pixels[i];
            mixed[i] = {mod(p.r, c.r), mod(p.g, c.g), mod(p.b, c.b), mod(p.a, c.a)};
        }
        it->second.texture.reset(SDL_CreateTexture(renderer.get(), kFormat, SDL_TEXTUREACCESS_STATIC, w, h));
        if (!it->second.texture) return nullptr;
        std::vector<std::uint8_t> converted(mixed.size() * 4);
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, mixed.data(), w * 4, kFormat, converted.data(),
                          w * 4);
        SDL_UpdateTexture(it->second.texture.get(), nullptr, converted.data(), w * 4);
        SDL_SetTextureBlendMode(it->second.texture.get(), SDL_BLENDMODE_BLEND);
        return it->second.texture.get();
    }
    std::vector<SDL_Vertex> scratch;

    // A lookup counts as a use: it stamps the current frame, which postpones the texture's
    // release.
    CachedTexture* find(std::string_view key) {
        auto it = textures.find(std::string(key));
        if (it == textures.end()) return nullptr;
        it->second.lastUsed = frame;
        return &it->second;
    }
    // Tears down in the order textures, renderer, surface, as each depends on the next. The cache
    // ends up empty, so textures have to be added again afterwards. A size below 1 is raised to 1.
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

// Falls back to SDL's software renderer on the same window when no accelerated one can be made;
// returns null if both attempts fail.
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
// Tells whether the output is a surface in memory. A window drawn by the software fallback has no
// surface and so answers false.
bool Renderer::isSoftware() const { return s_->surface != nullptr; }

void Renderer::begin(Color clear, int width, int height) {
    ++s_->frame;
    if (s_->surface && (s_->surface->w != width || s_->surface->h != height)) {
        if (!s_->makeSoftware(width, height)) log::error(fmt::format("Cannot resize the software renderer: {}", SDL_GetError()));
        SDL_SetRenderDrawBlendMode(s_->renderer.get(), SDL_BLENDMODE_BLEND);
    }
    std::erase_if(s_->textures, [&](const auto& e) { return s_->frame - e.second.lastUsed > kTextureIdleFrames; });
    for (auto& [key, texture] : s_->textures)
        std::erase_if(texture.tinted,
                      [&](const auto& e) { return s_->frame - e.second.lastUsed > kTintIdleFrames; });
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
    State::CachedTexture& cached = s_->textures[std::move(key)];
    cached = State::CachedTexture{};
    cached.texture = std::move(t);
    cached.lastUsed = s_->frame;
    cached.opaque = opaque;
    if (!opaque) {
        cached.width = pixels.width();
        cached.pixels.resize(std::size_t(pixels.width()) * std::size_t(pixels.height()));
        std::memcpy(cached.pixels.data(), pixels.data(), cached.pixels.size() * 4);
    }
}

// An empty key means plain vertex colours, while a key that is not in the cache draws nothing at
// all.
void Renderer::drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, std::string_view texture) {
    State::CachedTexture* cached = texture.empty() ? nullptr : s_->find(texture);
    if (!texture.empty() && !cached) return;
    SDL_Texture* t = cached ? cached->texture.get() : nullptr;
    // copy may have left this texture with blending off, which would make the vertices' alpha
    // ineffective.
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
    if (c.a == 0) return;
    if (c.a < 255 && s_->surface) return s_->blendFill(r, c);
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
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    SDL_Rect src{int(std::lround(uv.x * w)), int(std::lround(uv.y * h)), int(std::lround(uv.width * w)),
                 int(std::lround(uv.height * h))};
    src.w = std::min(src.w, w - src.x), src.h = std::min(src.h, h - src.y);
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0) return;
    // In software the blend is most of the cost: solid pictures and solid parts of pictures (backdrops,
    // the middle of a panel) copy without it, and a part of one solid colour is a plain fill.
    const State::CachedTexture::Part part = cached->part(src);
    if (c.a == 255 && part.uniform) {
        auto mod = [](Uint8 a, Uint8 b) { return Uint8((a * b + 127) / 255); };
        SDL_FRect r = snapped(pixels);
        if (r.w <= 0 || r.h <= 0) return;
        SDL_SetRenderDrawBlendMode(s_->renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(s_->renderer.get(), mod(part.colour.r, c.r), mod(part.colour.g, c.g),
                               mod(part.colour.b, c.b), 255);
        SDL_RenderFillRectF(s_->renderer.get(), &r);
        SDL_SetRenderDrawBlendMode(s_->renderer.get(), SDL_BLENDMODE_BLEND);
        return;
    }
    const bool unblended = c.a == 255 && part.solid;
    const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    if (SDL_Texture* tinted =
            !white && s_->surface && !cached->pixels.empty() ? s_->tintedOf(*cached, c) : nullptr) {
        t = tinted;
        c = {255, 255, 255, 255};
    }
    SDL_SetTextureBlendMode(t, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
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
    // The far edge is rounded itself, not the width: spans 0-10.5 and 10.5-21 both put their
    // common edge at 11, giving widths of 11 and 10 with no gap.
    int x1 = int(std::lround(pixels->x + pixels->width)), y1 = int(std::lround(pixels->y + pixels->height));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(s_->renderer.get(), &r);
}

// Coordinates follow SDL, with y counted down from the top, unlike Pixmap::at. A failed read gives
// the clear colour.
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
