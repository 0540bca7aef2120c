#include "content/sprites/GuideSprites.hpp"

#include "content/look/Look.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Rect;
using eng::Vec2;

constexpr float kEdge = 4;

Rect grown(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

/// The hand, 96 x 128, drawn twice: once grown in ink for its edge, then in white.
void paintHand(Painter& p, Vec2) {
    struct Stroke {
        Vec2 a, b;
        float r;
    };
    // The index finger points up; the other three are folded into the palm, the thumb along it.
    const Stroke strokes[] = {{{40, 66}, {40, 112}, 11},
                              {{56, 64}, {60, 60}, 10},
                              {{70, 58}, {72, 54}, 9},
                              {{80, 50}, {80, 46}, 8},
                              {{24, 50}, {14, 70}, 9}};
    const Rect palm{18, 14, 66, 52}, cuff{24, 2, 54, 16};
    for (float grow : {kEdge, 0.0f}) {
        const Color c = grow > 0 ? look::ink : Color::white();
        p.fillRoundedRect(grown(cuff, grow), 5 + grow, c);
        p.fillRoundedRect(grown(palm, grow), 18 + grow, c);
        for (const Stroke& s : strokes) p.capsule(s.a, s.b, s.r + grow, c);
    }
    // The cuff's seam and the finger's nail keep the shape readable when small.
    p.line({26, 16}, {76, 16}, 2.5f, look::ink.withAlpha(0.5f));
    p.fillRoundedRect({34, 100, 12, 10}, 4, look::panelSunk);
}

/// The arrow, 96 x 96, pointing up.
void paintArrow(Painter& p, Vec2) {
    for (float grow : {kEdge, 0.0f}) {
        const Color c = grow > 0 ? look::ink : Color::white();
        const Vec2 head[] = {{48, 92 + grow}, {90 + grow, 46 - grow / 2}, {6 - grow, 46 - grow / 2}};
        p.polygon(head, c);
        p.fillRoundedRect(grown({34, 4, 28, 50}, grow), 6 + grow, c);
    }
}

}  // namespace

void registerGuideSprites() {
    eng::SpriteRegistry::addProcedural(guide::hand, 96, 128, paintHand);
    eng::SpriteRegistry::addProcedural(guide::arrow, 96, 96, paintArrow);
}

}  // namespace content
