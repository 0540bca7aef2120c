/*
 * Stacks full-size images back to front in one rect to make the dial, then hands the ring that
 * fills to the StickmanSkillViewController on the same object as its TopImage. The overload
 * without a place only supplies a fixed one.
 */
#include "content/ui/SkillIndicator.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/SkillSprites.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace content::ui {

game::StickmanSkillViewController& skillIndicator(eng::GameObject& hud, const Place& place) {
    eng::GameObject& dial = rect(hud, "SkillIndicator", place);
    dial.add<eng::CanvasGroup>();
    image(dial, "Chip", sprite::disc, look::panelDark.withAlpha(0.85f), fill());
    image(dial, "Track", sprite::ring, look::textLight.withAlpha(0.18f), fill(6));
    eng::Image& top = image(dial, "Top", sprite::ring, look::accent, fill(6));
    top.setType(eng::ImageType::Filled);
    top.setFillMethod(eng::FillMethod::Radial360);
    top.setFillOrigin(2);
    top.setFillClockwise(true);
    // Starts empty, so just the faint track shows until something raises the amount.
    top.setFillAmount(0);
    image(dial, "Icon", skillSprite::bolt, look::textLight, fill(22));
    // Runs once the images exist; one added after this loop would keep its own raycast setting.
    for (eng::Image* i : dial.selfOrDescendants<eng::Image>()) i->setRaycastTarget(false);
    auto& view = dial.add<game::StickmanSkillViewController>();
    view.TopImage = top;
    return view;
}

game::StickmanSkillViewController& skillIndicator(eng::GameObject& hud) {
    return skillIndicator(hud, at({0, 1}, {56, -280}, {72, 72}));
}

}  // namespace content::ui
