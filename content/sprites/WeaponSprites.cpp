#include "content/sprites/WeaponSprites.hpp"

#include "content/look/Look.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

/// The great bow's dark wood, painted in: its steel caps keep their own colour.
constexpr eng::Color kGreatBowWood = eng::Color::hex(0x2e1d12);

/// An arrow a player knows at a glance: a dark shaft, a steel head with barbs, two red vanes and the
/// nock behind them. Drawn in its own colours; the picture is not tinted.
void paintArrow(eng::Painter& p, eng::Vec2 size) {
    const float k = size.x / kArrowLength;  // pixels per unit
    const float mid = size.y / 2, half = size.y / 2;
    auto at = [&](float x, float y) { return eng::Vec2{x * k, mid + y * k}; };
    // Vanes first, so the shaft runs over their roots.
    const eng::Vec2 upper[] = {at(2, 0.6f), at(6, half / k - 0.2f), at(19, half / k - 0.2f), at(16, 0.6f)};
    const eng::Vec2 lower[] = {at(2, -0.6f), at(6, -half / k + 0.2f), at(19, -half / k + 0.2f),
                               at(16, -0.6f)};
    p.polygon(upper, look::fletching);
    p.polygon(lower, look::fletching);
    p.capsule(at(1.6f, 0), at(56, 0), 1.5f * k, kLimbColour);
    // The head: a steel point with swept-back barbs, darker on its lower half.
    const eng::Vec2 head[] = {at(70, 0), at(52, half / k - 0.2f), at(56, 0), at(52, -half / k + 0.2f)};
    p.polygon(head, look::metal);
    const eng::Vec2 lowerHead[] = {at(70, 0), at(56, 0), at(52, -half / k + 0.2f)};
    p.polygon(lowerHead, look::metalShade);
    p.capsule(at(0.8f, 0), at(2.2f, 0), 1.9f * k, kLimbColour);
}

/// A parabola from tip to tip through the grip, drawn as a chain of round segments in `wood`; `capped`
/// adds the great bow's steel tips and grip wrap.
void paintBow(eng::Painter& p, eng::Vec2 size, float width, float stroke, eng::Color wood, bool capped) {
    float scale = size.x / width;
    float r = stroke * scale;
    float apex = size.x - r;
    float half = size.y / 2 - r;
    constexpr int kSegments = 24;
    auto at = [&](float t) { return eng::Vec2{apex - kBowDepth * scale * t * t, size.y / 2 + half * t}; };
    for (int i = 0; i < kSegments; ++i) {
        float t = -1 + 2.0f * float(i) / kSegments;
        p.capsule(at(t), at(t + 2.0f / kSegments), r, wood);
    }
    if (!capped) return;
    for (float end : {-1.0f, 1.0f}) p.capsule(at(end * 0.86f), at(end), r * 1.15f, look::metalLight);
    p.capsule(at(-0.12f), at(0.12f), r * 1.2f, look::ink);
}

}  // namespace

void registerWeaponSprites() {
    eng::SpriteRegistry::addProcedural(kBowSprite, int(kBowWidth * 2), int(kBowHeight * 2),
                                       [](eng::Painter& p, eng::Vec2 size) {
                                           paintBow(p, size, kBowWidth, kBowStroke, eng::Color::white(),
                                                    false);  // tinted by the fighter
                                       },
                                       {1 - kBowStroke / kBowWidth, 0.5f});
    eng::SpriteRegistry::addProcedural(kGreatBowSprite, int(kGreatBowWidth * 2), int(kGreatBowHeight * 2),
                                       [](eng::Painter& p, eng::Vec2 size) {
                                           paintBow(p, size, kGreatBowWidth, kGreatBowStroke, kGreatBowWood,
                                                    true);
                                       },
                                       {1 - kGreatBowStroke / kGreatBowWidth, 0.5f});
    eng::SpriteRegistry::addProcedural(kArrowSprite, int(kArrowLength * 4), int(kArrowThickness * 4),
                                       paintArrow, {1, 0.5f});
}

}  // namespace content
