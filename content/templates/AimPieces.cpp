#include "content/templates/AimPieces.hpp"

#include "content/sprites/FighterSprites.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"

namespace content {

namespace {

constexpr float kAreaScale = 0.1f;
/// Pointer discs 44 canvas units across, the line 6 thick: in the area's tenth-scale units.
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
    return {{1.33f, {-22, -10}}, {1.78f, {-22, -9}}, {2.17f, {-23, -8}}};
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
