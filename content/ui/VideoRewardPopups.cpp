/*
 * Builds two popup templates and registers each under its controller's resource name. Both
 * builders follow one path: create the root, put a window in it, add the controllers to the root,
 * then fill the window and store references to its texts, images and panels in the controllers'
 * fields. The amounts written here are placeholders for the controllers to replace through those
 * references. Buttons and the Back key reach the controllers through handlers bound by name.
 */
#include "content/ui/VideoRewardPopups.hpp"

#include <array>
#include <string>

#include "content/anim/UiClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/PopupWindow.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/rewards/FreeVideoBenefitController.hpp"
#include "game/meta/rewards/VideoRewardController.hpp"

namespace content {

namespace {

using namespace content::ui;
using eng::Vec2;

// ---- the free-video ladder ----

constexpr Vec2 kLadderWindow{640, 430};
// Three tiles with gaps of 24 take 3 * 168 + 2 * 24 = 552 of the window's 640, leaving 44 at each
// side.
constexpr Vec2 kTile{168, 170};

struct Step {
    const char* icon;
    eng::Color rim;
};
// The order is tied to stepTile, which files the amount texts by the same index: coins, diamonds,
// coins. Reordering the steps here means changing that choice as well.
constexpr std::array<Step, 3> kSteps{
    {{sprite::coin, look::coinDark}, {sprite::gem, look::diamondDark}, {sprite::coin, look::coinDark}}};

/// One step of the ladder as panel `shown` draws it: taken, the one to watch for, or still to come.
void stepTile(eng::GameObject& panel, game::FreeVideoBenefitController& ladder, int step, int shown) {
    // Centres the row on the middle step: the tiles sit at -192, 0 and 192.
    const float x = (step - 1) * (kTile.x + 24);
    // On panel 1, for example, step 0 is taken, step 1 is the current one and step 2 is still to
    // come.
    const bool taken = step < shown, current = step == shown;
    const eng::Color face = current ? eng::Color::white() : look::panelSunk;
    eng::GameObject& tile =
        ui::panel(panel, "Step" + std::to_string(step + 1), face, at({0.5f, 0.5f}, {x, 4}, kTile))
            .gameObject();
    // A band with the step's number: green once taken, the accent for the one to watch for.
    const eng::Color band = taken ? look::on : current ? look::accent : look::off;
    eng::GameObject& top =
        image(tile, "Band", sprite::pill, band, at({0.5f, 1}, {0, -22}, {kTile.x - 24, 30})).gameObject();
    top.get<eng::Image>()->setRaycastTarget(false);
    label(top, "Number", {}, std::to_string(step + 1), look::fontSmall, look::textLight, fill());
    eng::Image& icon =
        image(tile, "Icon", kSteps[step].icon, eng::Color::white(), at({0.5f, 0.5f}, {0, 6}, {70, 70}));
    icon.setRaycastTarget(false);
    // Each panel has its own copy of this text, so after all three panels are built every list
    // holds three texts, one per panel in panel order.
    eng::Text& amount = label(tile, "Amount", {}, "+0", look::fontButton,
                              taken ? look::inkMuted : kSteps[step].rim, at({0.5f, 0}, {0, 28}, {150, 36}));
    (step == 0 ? ladder.Coin1Text : step == 1 ? ladder.Diamond2Text : ladder.Coin3Text).push_back(amount);
    // From here on only a taken step is dressed: its icon fades and a tick badge goes on its
    // corner.
    if (!taken) return;
    icon.setColor(eng::Color::white().withAlpha(0.45f));
    eng::GameObject& badge =
        image(tile, "Taken", sprite::disc, look::on, at({1, 1}, {-20, -20}, {36, 36})).gameObject();
    badge.get<eng::Image>()->setRaycastTarget(false);
    image(badge, "Icon", sprite::tick, eng::Color::white(), fill(7)).setRaycastTarget(false);
}

std::unique_ptr<eng::GameObject> freeVideoBenefit() {
    auto root = eng::GameObject::createTemplate(game::FreeVideoBenefitController::resourceName, true);
    eng::GameObject& w = popupWindow(*root, popupAnimator("fullyHide"), kLadderWindow);
    // Added before the ladder so that the ladder can be given a reference to it. Closing, by the
    // cross or the Back key, goes to this component and not to the ladder.
    auto& popup = root->add<game::Popup>();
    auto& ladder = root->add<game::FreeVideoBenefitController>();
    ladder.Popup = popup;
    label(w, "Title", "FVBTitle", {}, look::fontHeading, look::ink, at({0.5f, 1}, {0, -46}, {460, 56}));
    label(w, "Text", "FVBText", {}, look::fontSmall, look::inkMuted, at({0.5f, 1}, {0, -90}, {580, 30}));
    const char* handlers[] = {"Button1Clicked", "Button2Clicked", "Button3Clicked"};
    // Each state of the ladder gets a complete panel of its own, all of them stacked in the same
    // place, so moving on a step is a matter of which panel is active.
    for (int shown = 0; shown < 3; ++shown) {
        eng::GameObject& content = rect(w, "Content" + std::to_string(shown + 1), fill());
        for (int step = 0; step < 3; ++step) stepTile(content, ladder, step, shown);
        ButtonStyle watch = primary();
        watch.fontSize = look::fontButton;
        auto& b =
            button(content, "Watch", watch, "FVBWatch", {}, sprite::video, at({0.5f, 0}, {0, 56}, {300, 72}));
        // Panel and handler share an index: panel 0 calls Button1Clicked, panel 2 calls
        // Button3Clicked.
        bind(b.onClick, ladder, handlers[shown]);
        (shown == 0 ? ladder.Content1 : shown == 1 ? ladder.Content2 : ladder.Content3) = content;
        // Only the first panel starts active; otherwise the three would draw over one another.
        content.setActive(shown == 0);
    }
    auto& close = button(w, "Close", chip(), {}, {}, sprite::cross, at({1, 1}, {-44, -44}, {56, 56}));
    bind(close.onClick, popup, "hide");
    backKey(*root, backOrder::window, popup, "hide");
    return root;
}

// ---- the in-match video reward ----

constexpr Vec2 kRewardWindow{600, 400};
constexpr Vec2 kCell{150, 170};

/// A cell of the offer: its icon and "+" the amount.
eng::GameObject& rewardCell(eng::GameObject& w, const char* name, float x, const char* icon,
                            eng::Text*& number) {
    // The icon hangs from the cell's top and the amount stands on its bottom edge. The number
    // comes back through the reference parameter, overwriting whatever the caller's pointer held.
    eng::GameObject& cell =
        panel(w, name, eng::Color::white(), at({0.5f, 0.5f}, {x, 20}, kCell)).gameObject();
    image(cell, "Icon", icon, eng::Color::white(), at({0.5f, 1}, {0, -62}, {84, 84})).setRaycastTarget(false);
    // The plus and the number meet at the middle of the cell. In a cell 150 wide the plus is
    // right-aligned and ends at 71, and the number is left-aligned and starts at 79, so a longer
    // number grows to the right without moving the plus.
    label(cell, "Plus", {}, "+", look::fontButton, look::accentDark, {{0, 0}, {0.5f, 0}, {-2, 34}, {-4, 40}},
          eng::TextAnchor::MiddleRight);
    number = &label(cell, "Number", {}, "0", look::fontButton, look::ink,
                    {{0.5f, 0}, {1, 0}, {2, 34}, {-4, 40}}, eng::TextAnchor::MiddleLeft);
    return cell;
}

std::unique_ptr<eng::GameObject> videoReward() {
    auto root = eng::GameObject::createTemplate(game::VideoRewardController::resourceName, true);
    eng::GameObject& w = popupWindow(*root, popupAnimator("fullyHide"), kRewardWindow);
    root->add<game::Popup>();
    auto& reward = root->add<game::VideoRewardController>();
    label(w, "Title", "VRTitle", {}, look::fontHeading, look::ink, at({0.5f, 1}, {0, -50}, {520, 56}));

    // One cell plus its gap is 174, so the two items land at -174 and 0 and the coins at 174; the
    // row is 498 wide in a window of 600.
    const float step = kCell.x + 24;
    // Shared by all three cells: each rewardCell call repoints it, so it has to be stored in that
    // cell's controller before the next call.
    eng::Text* number = nullptr;
    for (int i = 0; i < 2; ++i) {
        // Both item cells start with the health icon; the item's controller is given the image
        // below, so the picture can be changed to suit the offer.
        eng::GameObject& cell =
            rewardCell(w, i == 0 ? "Item1" : "Item2", (i - 1) * step, sprite::health, number);
        auto& item = cell.add<game::VideoRewardItemContentController>();
        item.number = number;
        // Relies on rewardCell naming its picture "Icon"; the two names have to change together.
        item.icon = cell.find("Icon")->get<eng::Image>();
        (i == 0 ? reward.item1 : reward.item2) = item;
    }
    eng::GameObject& coins = rewardCell(w, "Coins", step, sprite::coin, number);
    auto& coinCell = coins.add<game::VideoRewardCoinContentController>();
    coinCell.coin = number;
    reward.coinItem = coinCell;

    struct Offer {
        const char* name;
        const char* icon;
    };
    // Pairs each item name with its loaded sprite for the controller. The names are stored exactly
    // as spelled, including the space in "super damage", so treat them as data and not as
    // captions.
    for (Offer o : {Offer{"health", sprite::health}, Offer{"super damage", sprite::superArrow},
                    Offer{"shield", sprite::shieldItem}, Offer{"freeze", sprite::freeze}})
        reward.itemsInfo.push_back({o.name, eng::SpriteRegistry::load(o.icon)});

    ButtonStyle collect = primary();
    collect.fontSize = look::fontButton;
    // The window has no cross: this button and the Back key are the ways out wired here, and both
    // call the same handler.
    auto& b = button(w, "Collect", collect, "VRCollect", {}, {}, at({0.5f, 0}, {0, 56}, {280, 72}));
    bind(b.onClick, reward, "collectButton");
    // Backing out of the offer takes it: the video was watched for it.
    backKey(*root, backOrder::window, reward, "collectButton");
    // Made once per scene and shown by the offer itself.
    root->setActive(false);
    return root;
}

}  // namespace

// The names used as keys are the same constants the builders give their root objects, so a
// template and its key cannot drift apart.
void registerVideoRewardPopups() {
    eng::Resources::addTemplate(game::FreeVideoBenefitController::resourceName, freeVideoBenefit);
    eng::Resources::addTemplate(game::VideoRewardController::resourceName, videoReward);
}

}  // namespace content
