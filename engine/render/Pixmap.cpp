#include "engine/render/Pixmap.hpp"

#include <algorithm>

namespace eng {

Color Pixmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const std::uint8_t* p = &bytes_[(std::size_t(height_ - 1 - y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Pixmap::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0) return;
    std::uint8_t* p = &bytes_[(std::size_t(height_ - 1 - y) * width_ + x) * 4];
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

}  // namespace eng
