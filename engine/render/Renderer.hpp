#pragma once
// A drawing backend on SDL_Renderer: the window's accelerated renderer or software into memory.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/render/Pixmap.hpp"

struct SDL_Window;

namespace eng {

/// Draws triangles, optionally textured, in output pixels (origin top-left, y down, as SDL counts).
/// Textures are made from pixmaps under a key and dropped when unused for a while.
class Renderer {
public:
    /// One corner of a triangle: output pixel position, colour (multiplied with the texture), texture
    /// coordinate 0..1.
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;
    };

    /// The window's accelerated renderer with vsync (a software one when no accelerated driver exists);
    /// null with an error line on failure.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window);
    /// A software renderer drawing into an RGBA surface of that size; null with an error line on failure.
    static std::unique_ptr<Renderer> software(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Output width in pixels.
    int width() const;
    /// Output height in pixels.
    int height() const;
    /// Whether this draws into memory.
    bool isSoftware() const;

    /// Starts a frame: a software output follows the wanted size, then everything is cleared.
    void begin(Color clear, int width, int height);
    /// Shows the frame (window) or finishes it (software).
    void present();

    /// Whether a texture under that key exists (and marks it used).
    bool hasTexture(std::string_view key);
    /// Makes (or replaces) the texture under that key from the pixmap.
    void addTexture(std::string key, const Pixmap& pixels);
    /// Draws indexed triangles with the texture of that key (empty: untextured).
    void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, std::string_view texture = {});
    /// An axis-aligned rectangle in one colour (the fast path of untransformed images).
    void fillRect(Rect pixels, Color color);
    /// Copies the part `uv` (0..1, v down) of a texture into an axis-aligned rectangle, tinted (the fast
    /// path of untransformed sprites and texts).
    void copy(std::string_view texture, Rect uv, Rect pixels, Color tint);
    /// Limits drawing to an output rectangle, or lifts the limit.
    void setClip(std::optional<Rect> pixels);

    /// The colour of an output pixel of the last drawn frame (origin top-left).
    Color readPixel(int x, int y) const;
    /// Writes the last drawn frame as a PNG; false with an error line on failure. The file appears
    /// whole or not at all: the picture is written beside it and then renamed over it.
    bool savePng(const std::string& path) const;

private:
    struct State;
    explicit Renderer(std::unique_ptr<State> state);
    std::unique_ptr<State> s_;
};

}  // namespace eng
