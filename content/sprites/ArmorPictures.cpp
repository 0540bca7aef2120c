/*
 * Registers one square portrait per character look, painted from that character's preview
 * template. The painter finds the neck and head in the template's skeleton, collects the visible
 * images below each, measures the head's pieces to choose scale and position, then draws the
 * neck's pieces with that transform. If the template, the skeleton or either bone is missing, or
 * the head has nothing visible, the picture is left unpainted.
 */
#include "content/sprites/ArmorPictures.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "content/templates/CharacterPreviewTemplates.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"

namespace content {

namespace {

constexpr int kSide = 128;
/// The part of the figure the picture shows: the head with what it wears, framed, on its neck.
constexpr const char* kNeck = "Neck_HHH";
// The head alone sets the framing, while everything below the neck bone is painted, so the neck
// may run past the margin or the picture's edge.
constexpr const char* kHead = "Head_HHH";
/// Room around the head, as a share of the picture.
constexpr float kMargin = 0.1f;

/// A picture of the figure that the skeleton below `figure` draws.
struct Piece {
    // Borrowed from the template's object, not owned. `pieces` only stores images that have a
    // sprite, which is why the painter uses both unchecked.
    const eng::Image* image;
    eng::Affine2 toFigure;  ///< the picture's pixels to the figure's space
};

/// The pieces that `part` and what hangs below it draw, the hidden ones left out.
std::vector<Piece> pieces(const eng::GameObject& figure, const eng::GameObject& part) {
    std::vector<Piece> out;
    const eng::Affine2 toFigure = figure.transform().worldToLocal();
    std::vector<const eng::GameObject*> objects{&part};
    for (const eng::GameObject* o : part.allDescendants()) objects.push_back(o);
    for (const eng::GameObject* o : objects) {
        bool shown = true;
        // One inactive ancestor hides the object. The walk stops before `figure`, so the figure's
        // own active flag has no effect.
        for (const eng::GameObject* up = o; shown && up && up != &figure; up = up->parent())
            shown = up->activeSelf();
        const auto* image = o->get<eng::Image>();
        if (!shown || !image || !image->sprite() || !o->rectTransform()) continue;
        const eng::Rect r = o->rectTransform()->rect();
        const eng::Vec2 px = image->sprite()->size();
        // Stretches the sprite over the object's rectangle: a 100 pixel wide sprite in a rectangle
        // 200 wide gets a horizontal scale of 2.
        const eng::Affine2 pixelsToRect{r.width / px.x, 0, 0, r.height / px.y, r.x, r.y};
        // Read from right to left: pixels to rectangle, rectangle to world, world to figure. The
        // list's order is also the painting order.
        out.push_back({image, toFigure * o->transform().localToWorld() * pixelsToRect});
    }
    return out;
}

const eng::GameObject* bone(const eng::GameObject& figure, std::string_view name) {
    for (const eng::GameObject* o : figure.allDescendants())
        if (o->name() == name) return o;
    return nullptr;
}

void paintPortrait(eng::Painter& painter, const char* templateName) {
    const eng::GameObject* preview = eng::Resources::loadTemplate(templateName);
    const eng::GameObject* figure = preview ? preview->find("MainGrapic/Skeleton") : nullptr;
    const eng::GameObject* neck = figure ? bone(*figure, kNeck) : nullptr;
    const eng::GameObject* head = figure ? bone(*figure, kHead) : nullptr;
    if (!neck || !head) return;
    const std::vector<Piece> parts = pieces(*figure, *neck);
    const std::vector<Piece> framed = pieces(*figure, *head);
    if (framed.empty()) return;
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Piece& p : framed) {
        const eng::Vec2 px = p.image->sprite()->size();
        // All four corners are needed because a rotated piece can have its extremes at any of
        // them.
        for (eng::Vec2 c : {eng::Vec2{0, 0}, eng::Vec2{px.x, 0}, px, eng::Vec2{0, px.y}}) {
            const eng::Vec2 at = p.toFigure.point(c);
            lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
            hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
        }
    }
    const eng::Vec2 size = hi - lo;
    // The longer side fills 80% of the picture, 102.4 of 128 pixels. A head measuring 200 by 150
    // is scaled by 0.512 to 102.4 by 76.8, and its centre lands at (64, 64).
    const float scale = kSide * (1 - 2 * kMargin) / std::max(size.x, size.y);
    const eng::Vec2 centre = (lo + hi) * 0.5f;
    const eng::Affine2 toPicture{
        scale, 0, 0, scale, kSide / 2.0f - centre.x * scale, kSide / 2.0f - centre.y * scale};
    for (const Piece& p : parts)
        painter.picture(p.image->sprite()->pixels(), toPicture * p.toFigure, p.image->drawColor());
}

}  // namespace

void registerArmorPictures() {
    for (const CharacterLook& look : characterLooks()) {
        const char* templateName = look.templateName;
        // The painter captures only the name's pointer, so the characters behind it must stay
        // alive for as long as it can run.
        eng::SpriteRegistry::addProcedural(
            "armor_" + std::string(look.armorId) + "_image", kSide, kSide,
            [templateName](eng::Painter& p, eng::Vec2) { paintPortrait(p, templateName); });
    }
}

}  // namespace content
