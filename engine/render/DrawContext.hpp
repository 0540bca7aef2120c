#pragma once
// The state handed to everything that draws: the renderer, the world-to-pixel mapping of one camera,
// the canvas group alpha and the clip stack.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/CameraView.hpp"
#include "engine/render/Renderer.hpp"

namespace eng {

class Sprite;

class DrawContext {
public:
    /// Drawing through that view; a view of part of the screen clips everything to its viewport until
    /// the context ends.
    DrawContext(Renderer& renderer, const CameraView& view);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    /// The backend.
    Renderer& renderer() { return renderer_; }
    /// The camera view this frame is drawn with.
    const CameraView& view() const { return view_; }
    /// World to output pixels.
    const Affine2& worldToPixels() const { return toPixels_; }
    /// The alpha every colour is multiplied with (canvas groups).
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a; }

    /// The texture key of a sprite, made on first use.
    std::string textureOf(const Sprite& sprite);
    /// A quad of world corners (lower-left, upper-left, upper-right, lower-right), one colour, optionally
    /// textured with the part `uv` of the texture (v down, as textures count).
    void quad(const std::array<Vec2, 4>& world, Color color, const std::string& texture = {},
              Rect uv = {0, 0, 1, 1});
    /// Triangles in world positions; colours are multiplied by the alpha here.
    void triangles(std::vector<Renderer::Vertex> worldVertices, std::span<const int> indices,
                   const std::string& texture = {});

    /// The viewport in output pixels (origin top-left).
    Rect viewportPixels() const;

    /// Clips to a world rectangle's screen bounds (intersected with the current clip) until popClip.
    void pushClip(const std::array<Vec2, 4>& worldCorners);
    void popClip();

private:
    Renderer& renderer_;
    CameraView view_;
    Affine2 toPixels_;
    float alpha_ = 1;
    std::vector<Rect> clips_;
    // Clips below this count belong to the viewport, not to a mask.
    std::size_t baseClips_ = 0;
};

}  // namespace eng
