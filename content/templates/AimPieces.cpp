#include "content/templates/AimPieces.hpp"

#include "content/sprites/FighterSprites.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"

namespace content {

namespace {

// Ten canvas units per area unit: the pull limits of 20 and 25 area units are 200 and 250 on the
// canvas, a comfortable thumb stroke.
constexpr float kAreaScale = 10;
/// Pointer discs 44 canvas units across, the line 6 thick, in area units.
constexpr float kPointerSize = 4.4f;
constexpr float kLineWidth = 0.6f;

eng::Image& picture(eng::GameObject& o, const char* sprite, eng::Color colour) {
    auto& img = o.add<eng::Image>();
    if (sprite) img.setSprite(eng::SpriteRegistry::load(sprite));
    img.setColor(colour);
    // The pieces show the pull; only the area itself takes pointers.
    img.setRaycastTarget(false);
    return img;
}

}  // namespace

std::vector<game::GuideVector> playerGuideVectors() {
    // The pull is the bow's direction (from the finger back to where it went down): up and to the
    // right. The arena is laid out alike on every screen, so one pull reaches the enemy's chest
    // where the aiming lesson holds it, on each of them.
    return {{1.33f, {24.1f, 6.5f}}, {1.78f, {24.1f, 6.5f}}, {2.17f, {24.1f, 6.5f}}};
}

game::DragConsoleController& dragArea(eng::GameObject& placeholder, eng::Vec2 centre, eng::Vec2 size) {
    // The area's own units are ten times larger than its parent's.
    eng::GameObject& area = ui::rect(placeholder, "DragArea", ui::at({0.5f, 0.5f}, centre, size / kAreaScale));
    area.transform().setLocalScale({kAreaScale, kAreaScale});
    auto& target = area.add<eng::Image>();
    target.setColor(eng::Color::white().withAlpha(0));

    eng::GameObject& line = ui::rect(area, "Line", ui::at({0.5f, 0.5f}, {0, 0}, {0, kLineWidth}));
    // The right end sits on the start point, so the line runs back to the finger.
    line.rectTransform()->setPivot({1, 0.5f});
    picture(line, nullptr, eng::Color::white().withAlpha(0.55f));
    for (const char* name : {"Pointer-Start", "Pointer-End"}) {
        eng::GameObject& p = ui::rect(area, name, ui::at({0.5f, 0.5f}, {0, 0}, {kPointerSize, kPointerSize}));
        picture(p, sprite::aimPointer, eng::Color::white());
    }

    auto& drag = area.add<game::DragConsoleController>();
    drag.initGuideVectors = playerGuideVectors();
    drag.guideMagnitudeRange = 1.5f;
    drag.guideAngleRange = 5;
    return drag;
}

game::BowGuideController& bowGuide(eng::GameObject& bow) {
    eng::GameObject& guide = bow.addChild("Guide", true);
    eng::GameObject& dot = guide.addChild("Dot", true);
    dot.rectTransform()->setSizeDelta({10, 10});
    picture(dot, sprite::aimDot, eng::Color::white());
    dot.setActive(false);
    auto& preview = guide.add<game::BowGuideController>();
    preview.dotTemplate = &dot;
    preview.numberOfDot = 12;
    preview.previewTime = 0.6f;
    guide.setActive(false);
    return preview;
}

void registerAimSprites() {
    eng::SpriteRegistry::addProcedural(sprite::aimDot, 32, 32, [](eng::Painter& p, eng::Vec2 size) {
        // A dark rim keeps white dots readable against a pale sky.
        p.fillCircle(size / 2, size.x / 2, kLimbColour.withAlpha(0.5f));
        p.fillCircle(size / 2, size.x / 2 - 3, eng::Color::white());
    });
    eng::SpriteRegistry::addProcedural(sprite::aimPointer, 64, 64, [](eng::Painter& p, eng::Vec2 size) {
        p.ring(size / 2, size.x / 2 - 3, 5, eng::Color::white());
        p.fillCircle(size / 2, size.x / 6, eng::Color::white());
    });
}

}  // namespace content
