/*
 * Draws an image by turning its local rect into quads or a triangle fan, placed by the object's
 * local-to-world matrix. `draw` returns early when nothing would show, takes the rect from
 * `drawRect`, then hands over to `drawSliced`, `drawFilled` or a single quad. Rects and sprite
 * fractions run y up throughout; texture v is flipped only as the coordinates are handed to the
 * context.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/DrawContext.hpp"

namespace eng {
namespace {
// Texture coordinates of a sprite part given as fractions with y up, in the renderer's v-down form.
Rect uvOf(Rect part) { return {part.x, 1 - part.y - part.height, part.width, part.height}; }

// Bottom-left, top-left, top-right, bottom-right, in world space.
std::array<Vec2, 4> corners(const Affine2& m, Rect r) {
    return {m.point(r.min()), m.point({r.x, r.y + r.height}), m.point(r.max()), m.point({r.x + r.width, r.y})};
}

// Where a ray from the centre of r at `degrees` leaves r.
Vec2 edgePoint(Rect r, float degrees) {
    Vec2 d = Vec2::fromAngle(degrees), half = r.size() / 2;
    // Distance along the ray to the vertical and the horizontal edges; the nearer one is where it
    // leaves. A ray parallel to an edge pair gets a huge distance, so the other pair decides. In a
    // 4 by 2 rect at 45 degrees, tx is 2.83 and ty 1.41, so the ray leaves through the top.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return r.center() + d * std::min(tx, ty);
}
}  // namespace

void Image::setNativeSize() {
    if (!sprite_ || !rectTransform()) return;
    rectTransform()->setSizeWithCurrentAnchors(0, sprite_->size().x);
    rectTransform()->setSizeWithCurrentAnchors(1, sprite_->size().y);
}

Rect Image::drawRect() const {
    Rect r = rectTransform()->rect();
    // The height checks keep the divisions below from dividing by zero. `draw` has already checked
    // the rect transform.
    if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced || sprite_->size().y <= 0 || r.height <= 0) return r;
    float spriteAspect = sprite_->size().x / sprite_->size().y;
    Vec2 pivot = rectTransform()->pivot();
    if (r.width / r.height > spriteAspect) {
        float w = r.height * spriteAspect;
        // The pivot shares out the spare width: a square sprite in a 200 by 100 rect becomes 100
        // wide, and a pivot x of 0.5 moves it right by 50.
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::draw(DrawContext& context) {
    if (!isActiveAndEnabled() || !rectTransform()) return;
    Color color = drawColor();
    if (color.a * context.alpha() <= 0) return;
    Rect r = drawRect();
    const Affine2& m = transform().localToWorld();
    // A sliced image without a sprite or borders falls through to the single stretched quad.
    if (type_ == ImageType::Sliced && sprite_ && !sprite_->border().isZero()) return drawSliced(context, r, m, color);
    if (type_ == ImageType::Filled) return drawFilled(context, r, m, color);
    context.quad(corners(m, r), color, sprite_ ? context.textureOf(*sprite_) : std::string{});
}

void Image::drawSliced(DrawContext& context, Rect r, const Affine2& m, Color color) {
    const SpriteBorder& b = sprite_->border();
    Vec2 size = sprite_->size();
    // Borders are one canvas unit per sprite pixel, shrunk together when the rect is too small for them.
    float kx = b.left + b.right > r.width ? r.width / (b.left + b.right) : 1;
    // Each axis shrinks on its own: left and right borders of 30 in a rect 40 wide give kx = 2/3,
    // so both become 20 wide and nothing is left for the middle.
    float ky = b.bottom + b.top > r.height ? r.height / (b.bottom + b.top) : 1;
    float xs[4] = {r.x, r.x + b.left * kx, r.x + r.width - b.right * kx, r.x + r.width};
    float ys[4] = {r.y, r.y + b.bottom * ky, r.y + r.height - b.top * ky, r.y + r.height};
    // Taken from the unshrunk borders, so a shrunk border still shows its whole strip of the
    // sprite, squeezed.
    float us[4] = {0, b.left / size.x, 1 - b.right / size.x, 1};
    float vs[4] = {0, b.bottom / size.y, 1 - b.top / size.y, 1};
    std::string texture = context.textureOf(*sprite_);
    const std::optional<Color>& plain = sprite_->solidCentre();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Parts without area come from absent borders or a middle that shrinking used up.
            if (part.width <= 0 || part.height <= 0) continue;
            // A plain middle is a fill of its colour: the same pixels as stretching it, and in
            // software far cheaper, above all for the large panels of windows.
            if (i == 1 && j == 1 && !fillCenter_) continue;
            if (i == 1 && j == 1 && plain) {
                context.quad(corners(m, part), {color.r * plain->r, color.g * plain->g, color.b * plain->b,
                                                color.a * plain->a});
                continue;
            }
            context.quad(corners(m, part), color, texture, uvOf({us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}));
        }
}

void Image::drawFilled(DrawContext& context, Rect r, const Affine2& m, Color color) {
    if (fillAmount_ <= 0 || r.width <= 0 || r.height <= 0) return;
    std::string texture = sprite_ ? context.textureOf(*sprite_) : std::string{};
    if (fillMethod_ != FillMethod::Radial360) {
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        Rect part{0, 0, 1, 1};
        float& start = horizontal ? part.x : part.y;
        float& length = horizontal ? part.width : part.height;
        // `part` is in fractions of the rect and serves both position and texture, so the fill
        // uncovers the picture instead of squeezing it. An amount of 0.25 from origin 1 draws the
        // right quarter of the rect with the right quarter of the sprite.
        length = fillAmount_;
        if (fillOrigin_ == 1) start = 1 - fillAmount_;
        Rect shown{r.x + part.x * r.width, r.y + part.y * r.height, part.width * r.width, part.height * r.height};
        context.quad(corners(m, shown), color, texture, uvOf(part));
        return;
    }
    // A fan from the centre along the rect's edge, through every corner the sweep passes.
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
    float from = kOriginAngle[std::clamp(fillOrigin_, 0, 3)];
    // Angles grow anticlockwise, hence the minus. The amount is above 0 here, so dividing by
    // `sweep` below is sound.
    float sweep = 360 * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
    std::vector<float> angles{from};
    Vec2 c = r.center();
    std::vector<float> cornerAngles;
    for (Vec2 k : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}})
        cornerAngles.push_back((k - c).angle());
    std::vector<float> inside;
    for (float a : cornerAngles)
        for (float turn : {-720.0f, -360.0f, 0.0f, 360.0f, 720.0f}) {
            // How far through the sweep the corner lies, tried at several full turns because the
            // sweep may run past the range of `angle()`. In a square, a clockwise half from the
            // bottom has from = -90 and sweep = -180: the bottom-left corner at -135 gives 0.25,
            // the top-left at 135 - 360 gives 0.75, and the right-hand corners fall outside 0..1.
            // Without these points the fan would cut straight across the corners.
            float t = (a + turn - from) / sweep;
            if (t > 0 && t < 1) inside.push_back(t);
        }
    // Fractions grow along the sweep in either direction, so one ascending sort serves both.
    std::sort(inside.begin(), inside.end());
    for (float t : inside) angles.push_back(from + sweep * t);
    angles.push_back(from + sweep);
    auto vertexAt = [&](Vec2 local) {
        Vec2 f{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
        return Renderer::Vertex{m.point(local), color, {f.x, 1 - f.y}};
    };
    std::vector<Renderer::Vertex> vertices{vertexAt(c)};
    for (float a : angles) vertices.push_back(vertexAt(edgePoint(r, a)));
    std::vector<int> indices;
    // Vertex 0 is the centre; each neighbouring pair of edge points closes a triangle with it, so
    // the half sweep above has four edge points and three triangles.
    for (int i = 1; i + 1 < int(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    context.triangles(std::move(vertices), indices, texture);
}

}  // namespace eng
