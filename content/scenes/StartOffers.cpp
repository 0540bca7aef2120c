/*
 * Builds the start screen's offer objects under a given parent: the checker that picks an offer,
 * and two pills stacked in one place for the first-play bonus. Both pills come from one helper,
 * and each gets its controller on the pill itself.
 */
#include "content/scenes/StartOffers.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/OfferSprites.hpp"
#include "game/meta/offers/FirstPlayButtonController.hpp"
#include "game/meta/offers/StartScreenNotificationChecker.hpp"
#include "game/meta/offers/TimeToDayEndController.hpp"

namespace content {

namespace {

using namespace content::ui;

/// A pill with an icon at its left and a text beside it; returns the text.
eng::Text& iconPill(eng::GameObject& parent, const char* name, eng::Color face, const char* icon,
                    eng::Color ink, const Place& place) {
    eng::Image& pill = image(parent, name, sprite::badge, face, place);
    pill.setRaycastTarget(false);
    // Icon and text scale with the pill's height. At 40 high the icon is 28.8 square, centred 22
    // from the left edge, and the text runs from 40 to 4 short of the right edge.
    const float h = place.size.y;
    image(pill.gameObject(), "Icon", icon, icon == sprite::coin ? eng::Color::white() : ink,
          at({0, 0.5f}, {h * 0.55f, 0}, {h * 0.72f, h * 0.72f}))
        .setRaycastTarget(false);
    Place text = fill();
    text.position = {h * 0.45f, 0};
    text.size = {-h * 1.1f, 0};
    return label(pill.gameObject(), "Text", {}, "", look::fontSmall, ink, text);
}

}  // namespace

void notificationChecker(eng::GameObject& parent) {
    parent.addChild("Notifications").add<game::StartScreenNotificationChecker>();
}

void firstPlayBonus(eng::GameObject& parent, const Place& place) {
    eng::Text& clock = iconPill(parent, "NextBonus", look::panelDark, sprite::clock, look::textLight, place);
    // `iconPill` returns the text, so its parent is the pill: the controller sits there and covers
    // icon and text together. The clock is made first because the later badge is drawn over it.
    clock.gameObject().parent()->add<game::TimeToDayEndController>();
    eng::Text& coins = iconPill(parent, "FirstPlay", look::coin, sprite::coin, look::ink, place);
    coins.gameObject().parent()->add<game::FirstPlayButtonController>().CoinText = coins;
}

}  // namespace content
