/*
 * Builds the popup in which a chest is opened and the three chest cards of the shop. The popup
 * holds both stages at once: the closed chest with its Open button, and the prize row with a
 * Collect button that starts inactive. The builder hands these parts to OpenChestPopupController,
 * whose handlers the buttons call by name. The shop cards are separate: each has its own
 * ShopChestItemController, and their group carries a ShopChestController.
 */
#include "content/ui/ChestPopup.hpp"

#include <string>

#include "content/anim/ChestClips.hpp"
#include "content/audio/Sounds.hpp"
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/RewardSprites.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/Counters.hpp"
#include "content/ui/PopupWindow.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Resources.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/rewards/OpenChestPopupController.hpp"
#include "game/meta/rewards/ShopChestController.hpp"
#include "game/meta/rewards/ShopChestItemController.hpp"

namespace content {

namespace {

using namespace content::ui;
using eng::Vec2;

constexpr Vec2 windowSize{640, 540};
// Counted from the window's bottom edge, whereas `chestY` counts from its centre. The 120 high row
// covers 100 to 220, and the chest, centred at 270 + 52 = 322 and 184 high, starts at 230.
constexpr float rewardsY = 160;
/// The chest stands high enough for the prize's row to pop up clear of it.
constexpr float chestY = 52;

/// A coin and the number won, centred on `x` of the rewards row; returns the number's text.
eng::Text& coinsWon(eng::GameObject& panel, float x) {
    eng::GameObject& pill =
        image(panel, "Coins", sprite::pill, look::panelDark, at({0.5f, 0.5f}, {x, 0}, {230, 76}))
            .gameObject();
    image(pill, "Icon", sprite::coin, eng::Color::white(), at({0, 0.5f}, {38, 0}, {64, 64}))
        .setRaycastTarget(false);
    // The insets are 76 on the left and 8 on the right, so in the 230 wide pill the number is
    // centred between 76 and 222, past the icon that ends at 70.
    return label(pill, "Value", {}, "+0", look::fontHeading, look::coin, {{0, 0}, {1, 1}, {34, 0}, {-84, 0}},
                 eng::TextAnchor::MiddleCenter);
}

std::unique_ptr<eng::GameObject> openChestPopup() {
    auto root = eng::GameObject::createTemplate(game::OpenChestPopupController::resourceName, true);
    eng::GameObject& w = popupWindow(*root, chestPopupAnimator(), windowSize);
    auto& popup = root->add<game::Popup>();
    auto& chest = root->add<game::OpenChestPopupController>();
    chest.popup = popup;
    // The source sits on the root, so its sound doesn't depend on which of the buttons or prize
    // rows is active.
    auto& reward = root->add<eng::AudioSource>();
    reward.setClip(sound::chestReward);
    chest.AudioSource = reward;

    // The position is that of the label's centre: 40 is the left margin and 180 half the width.
    label(w, "Title", "OCTitle", {}, look::fontHeading, look::ink, at({0, 1}, {40 + 180, -52}, {360, 56}),
          eng::TextAnchor::MiddleLeft);
    // The coins the chest pays count here before the player's eyes.
    coinCounter(w, at({1, 1}, {-30 - 110, -52}, {220, 56}), Shortcuts::None);

    // Fully transparent at first, so the rays stay unseen until their alpha is raised. They are
    // made before the chest's picture so that it is drawn over them.
    eng::Image& rays = image(w, "Rays", sprite::rays, look::coin.withAlpha(0),
                             at({0.5f, 0.5f}, {0, chestY + 10}, {420, 420}));
    rays.setRaycastTarget(false);
    eng::Image& picture =
        image(w, "Chest", "Chest 1", eng::Color::white(), at({0.5f, 0.5f}, {0, chestY}, {220, 184}));
    picture.setRaycastTarget(false);
    // The picture can be swapped for one of other proportions without being stretched to the 220
    // by 184 box.
    picture.setPreserveAspect(true);
    chest.chestImage = picture;

    ButtonStyle main = primary();
    auto& open = button(w, "Open", main, "OCOpen", {}, {}, at({0.5f, 0}, {0, 64}, {280, 84}));
    bind(open.onClick, chest, "OpenButton");
    chest.OpenButtonTransform = open.gameObject();

    // The prize: coins alone, or coins beside the character won.
    eng::GameObject& rewards = rect(w, "Rewards", at({0.5f, 0}, {0, rewardsY}, {600, 120}));
    // The two layouts fill the same row and are meant as alternatives. Their order is shared by
    // two lists: index 0 is coins alone and index 1 coins with a character, in `rewardedCoinTexts`
    // as in `rewardedTransforms`. Keep both in step when adding a layout.
    eng::GameObject& coinsOnly = rect(rewards, "CoinsOnly", fill());
    chest.rewardedCoinTexts.push_back(coinsWon(coinsOnly, 0));
    eng::GameObject& withCharacter = rect(rewards, "CoinsAndCharacter", fill());
    // Shifted left to make room: the pill covers -265 to -35 and the character's panel 5 to 295,
    // within the row's half width of 300.
    chest.rewardedCoinTexts.push_back(coinsWon(withCharacter, -150));
    eng::GameObject& won =
        panel(withCharacter, "Character", eng::Color::white(), at({0.5f, 0.5f}, {150, 4}, {290, 112}))
            .gameObject();
    eng::Image& face = image(won, "Picture", {}, eng::Color::white(), at({0, 0.5f}, {62, 0}, {104, 104}));
    face.setRaycastTarget(false);
    face.setPreserveAspect(true);
    // Only the second layout has a picture, so this list has one entry, and its indices don't
    // match those of the other two.
    chest.rewardWarriorImages.push_back(face);
    label(won, "Caption", "OCNewCharacter", {}, look::fontSmall, look::accentDark,
          {{0, 0}, {1, 1}, {57, 0}, {-134, -16}});
    chest.rewardedTransforms = {coinsOnly, withCharacter};

    auto& collect = button(w, "Collect", primary(), "OCCollect", {}, {}, at({0.5f, 0}, {0, 56}, {280, 76}));
    bind(collect.onClick, chest, "CloseButton");
    // Until the chest is open the back key does nothing: an unopened chest would only come back.
    holdBackKey(*root, backOrder::window);
    // Attached to the Collect object and not to the root, so it is inactive together with that
    // button. Once the button is active, the back key calls the same handler as a tap on it.
    backKey(collect.gameObject(), backOrder::window, chest, "CloseButton");
    collect.gameObject().setActive(false);
    return root;
}

/// A chest's card in the shop: the chest, what it holds, and its price on the buy button.
void chestCard(eng::GameObject& group, int id, float x) {
    constexpr Vec2 size{232, 270};
    eng::GameObject& card =
        panel(group, "Chest" + std::to_string(id + 1), eng::Color::white(), at({0.5f, 0.5f}, {x, 0}, size))
            .gameObject();
    auto& row = card.add<game::ShopChestItemController>();
    // The controller gets the id counted from 0, while the object's name counts from 1: id 0 is
    // "Chest1".
    row.ChestID = id;
    eng::Image& picture =
        image(card, "Image", "Chest 1", eng::Color::white(), at({0.5f, 1}, {0, -63}, {120, 98}));
    picture.setRaycastTarget(false);
    picture.setPreserveAspect(true);
    row.Image = picture;
    row.RewardCoin = label(card, "RewardCoin", {}, "", look::fontBody, look::coinDark,
                           at({0.5f, 1}, {0, -126}, {216, 30}));
    eng::Text& chance = label(card, "RewardChampion", {}, "", look::fontSmall, look::inkMuted,
                              at({0.5f, 1}, {0, -166}, {200, 44}));
    chance.setLineSpacing(0.9f);
    row.RewardChampion = chance;
    ButtonStyle price = primary();
    price.face = look::diamondDark;
    price.fontSize = look::fontButton;
    // As far above the card's bottom edge as the shop's other cards keep their buttons.
    auto& buy = button(card, "Buy", price, {}, "0", sprite::gem, at({0.5f, 0}, {0, 14 + 30}, {170, 60}));
    bind(buy.onClick, row, "ButtonClick");
    // Takes the label that `button` made for the "0" text; it must exist at this path, as it is
    // dereferenced unchecked.
    row.Price = *buy.gameObject().find("Face/Label")->get<eng::Text>();
}

}  // namespace

// The sprites come first, then the builder, which asks for its chest picture by name.
void registerChestPopup() {
    registerRewardSprites();
    eng::Resources::addTemplate(game::OpenChestPopupController::resourceName, openChestPopup);
}

void ui::chestRows(eng::GameObject& group) {
    group.add<game::ShopChestController>();
    // Gives ids 0, 1 and 2 the centres -244, 0 and 244; with cards 232 wide that leaves gaps of
    // 12. Another card needs a new centring term as well as a higher limit.
    for (int i = 0; i < 3; ++i) chestCard(group, i, (i - 1) * 244.0f);
}

}  // namespace content
