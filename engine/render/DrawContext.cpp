/*
 * Takes world geometry through one camera's view to output pixels, multiplies in the group alpha
 * and hands it to the renderer. The clip stack runs alongside: a push narrows the current clip and
 * a pop brings back the one below, each telling the renderer at once. When the view covers only
 * part of the screen, the constructor lays a base clip that pops leave in place and the destructor
 * lifts.
 */
#include "engine/render/DrawContext.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.hpp"

namespace eng {
namespace {
bool near(float a, float b) { return std::abs(a - b) < 1e-3f; }
}  // namespace

DrawContext::DrawContext(Renderer& renderer, const CameraView& view)
    : renderer_(renderer), view_(view), toPixels_(view.worldToPixels()) {
    if (view.fullScreen()) return;
    clips_.push_back(viewportPixels());
    baseClips_ = 1;
    renderer_.setClip(clips_.back());
}

DrawContext::~DrawContext() {
    if (baseClips_ > 0) renderer_.setClip(std::nullopt);
}

Rect DrawContext::viewportPixels() const {
    Rect r = view_.pixelRect();
    // Flips the origin from bottom-left to top-left: on a 720 pixel high screen, a viewport at y 0
    // with height 360 starts at output y 360.
    return {r.x, view_.screenHeight - r.y - r.height, r.width, r.height};
}

std::string DrawContext::textureOf(const Sprite& sprite) {
    // Keyed by sprite id, so the pixels are handed over only when the renderer does not hold that
    // key yet.
    std::string key = "sprite:" + std::to_string(sprite.id());
    if (!renderer_.hasTexture(key)) renderer_.addTexture(key, sprite.pixels());
    return key;
}

void DrawContext::quad(const std::array<Vec2, 4>& world, Color color, const std::string& texture, Rect uv) {
    color.a *= alpha_;
    if (color.a <= 0) return;
    std::array<Vec2, 4> p;
    for (int i = 0; i < 4; ++i) p[i] = toPixels_.point(world[i]);
    // Upright, unmirrored quads take SDL's rectangle path, much cheaper in software.
    bool upright = near(p[0].x, p[1].x) && near(p[2].x, p[3].x) && near(p[1].y, p[2].y) && near(p[0].y, p[3].y) &&
                   p[0].x < p[3].x && p[1].y < p[0].y && uv.width > 0 && uv.height > 0;
    if (upright) {
        // Output y runs down, so the upper-left corner p[1] is the rectangle's origin and p[0].y -
        // p[1].y its positive height.
        Rect r{p[1].x, p[1].y, p[2].x - p[1].x, p[0].y - p[1].y};
        if (texture.empty())
            renderer_.fillRect(r, color);
        else
            renderer_.copy(texture, uv, r, color);
        return;
    }
    std::array<Renderer::Vertex, 4> v{{{p[0], color, {uv.x, uv.y + uv.height}},
                                       {p[1], color, {uv.x, uv.y}},
                                       {p[2], color, {uv.x + uv.width, uv.y}},
                                       {p[3], color, {uv.x + uv.width, uv.y + uv.height}}}};
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    renderer_.drawTriangles(v, kIndices, texture);
}

void DrawContext::triangles(std::vector<Renderer::Vertex> vertices, std::span<const int> indices,
                            const std::string& texture) {
    for (auto& v : vertices) {
        v.position = toPixels_.point(v.position);
        v.color.a *= alpha_;
    }
    renderer_.drawTriangles(vertices, indices, texture);
}

void DrawContext::pushClip(const std::array<Vec2, 4>& worldCorners) {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 w : worldCorners) {
        Vec2 p = toPixels_.point(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        lo = {std::max(lo.x, c.x), std::max(lo.y, c.y)};
        hi = {std::min(hi.x, c.x + c.width), std::min(hi.y, c.y + c.height)};
    }
    // Clips that do not overlap leave hi below lo; holding the size at 0 keeps the result, and
    // clips nested in it, empty rather than negative.
    clips_.push_back({lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)});
    renderer_.setClip(clips_.back());
}

void DrawContext::popClip() {
    // A pop without a matching push stops at the viewport's clip, or at no clip for a full-screen
    // view.
    if (clips_.size() > baseClips_) clips_.pop_back();
    renderer_.setClip(clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()));
}

}  // namespace eng
