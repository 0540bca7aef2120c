#include "engine/render/Pixmap.hpp"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {
// Blends `c` at the alpha `sa` (0 < sa <= 1) over the RGBA bytes at `p`.
void blendPixel(std::uint8_t* p, Color c, float sa) {
    if (sa >= 1) {
        // Opaque paint replaces the pixel: the same bytes as the blend below, at a fraction of the cost.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = 255;
        return;
    }
    // Source-over in straight alpha, so a shape painted on a clear pixmap keeps its colour at the edges.
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    auto channel = [&](float s, std::uint8_t d) {
        float v = oa > 0 ? (s * sa + d / 255.0f * da * (1 - sa)) / oa : 0;
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Color Pixmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const std::uint8_t* p = &bytes_[(std::size_t(height_ - 1 - y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Pixmap::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa > 0) blendPixel(&bytes_[(std::size_t(height_ - 1 - y) * width_ + x) * 4], c, sa);
}

void Pixmap::blendRow(int x0, int x1, int y, Color c, float coverage) {
    x0 = std::max(x0, 0), x1 = std::min(x1, width_);
    if (y < 0 || y >= height_ || x0 >= x1) return;
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0) return;
    std::uint8_t* p = &bytes_[(std::size_t(height_ - 1 - y) * width_ + x0) * 4];
    std::uint8_t* end = p + std::size_t(x1 - x0) * 4;
    // Neighbouring pixels are mostly alike (a backdrop row is often one colour): a run of equal
    // pixels takes the blend worked out for the first of them.
    std::uint8_t seen[4], made[4];
    std::memcpy(seen, p, 4);
    blendPixel(p, c, sa);
    std::memcpy(made, p, 4);
    for (p += 4; p != end; p += 4) {
        if (sa < 1 && std::memcmp(p, seen, 4) != 0) {
            std::memcpy(seen, p, 4);
            blendPixel(p, c, sa);
            std::memcpy(made, p, 4);
        } else {
            std::memcpy(p, made, 4);
        }
    }
}

}  // namespace eng
