#include "content/ui/ShopWindow.hpp"

#include <array>
#include <string>

#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/WeaponIcons.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/ChestPopup.hpp"
#include "content/ui/Counters.hpp"
#include "content/ui/ShopRows.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/meta/offers/ShowHideOnlineButtonCamera.hpp"
#include "game/meta/shop/ItemShopController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "game/meta/shop/ShopCoinVideoAdsItemController.hpp"

namespace content {

namespace {

using namespace content::ui;
using eng::Vec2;

// Authored a tenth smaller than it shows: the window scales itself to 1.1 when it is created. At that
// scale it fits a 4:3 screen (960 x 720 canvas units) with a margin.
constexpr Vec2 windowSize{800, 590};
constexpr float tabWidth = 184, tabHeight = 62, tabGap = 8, tabsY = -128;
constexpr Vec2 pageSize{752, 396};
constexpr float pageBottom = 24;

/// A tab button: a white face tinted by its state, blue when it can be picked, the accent colour
/// while its page is the open one (the button is then not interactable).
eng::Button& tab(eng::GameObject& window, int index, const char* textID) {
    const float x = (index - 1.5f) * (tabWidth + tabGap);
    ButtonStyle face{eng::Color::white(), look::textLight, sprite::panel, look::fontTab};
    auto& b = button(window, "Tab" + std::to_string(index), face, textID, {}, {},
                     at({0.5f, 1}, {x, tabsY}, {tabWidth, tabHeight}));
    b.setNormalColor(look::secondary);
    b.setPressedColor(look::secondaryDark);
    b.setDisabledColor(look::accent);
    return b;
}

/// A page's sunken frame; returns the page.
eng::GameObject& page(eng::GameObject& window, int index) {
    eng::GameObject& p = rect(window, "Panel" + std::to_string(index),
                              at({0.5f, 0}, {0, pageBottom + pageSize.y / 2}, pageSize));
    image(p, "Frame", sprite::panel, look::panelSunk, fill()).setRaycastTarget(false);
    return p;
}

/// The weapons' and characters' page: a sideways scroll view; returns the content the rows fill.
eng::GameObject& scrollPage(eng::GameObject& page) {
    eng::GameObject& viewport = rect(page, "Viewport", fill(12));
    viewport.add<eng::RectMask>();
    viewport.add<eng::Image>().setColor(eng::Color::white().withAlpha(0));
    eng::GameObject& content = rect(viewport, "Content", {{0, 0}, {0, 1}, {0, 0}, {0, 0}});
    content.rectTransform()->setPivot({0, 0.5f});
    auto& rows = content.add<eng::HorizontalLayoutGroup>();
    rows.setSpacing(16);
    // More room below the cards than above: their shadows fall downwards.
    rows.setPadding({12, 12, 6, 18});
    rows.setChildAlignment(eng::TextAnchor::MiddleLeft);
    content.add<eng::ContentSizeFitter>().setHorizontalFit(eng::FitMode::PreferredSize);
    auto& scroll = viewport.add<eng::ScrollRect>();
    scroll.setContent(eng::Ref<eng::RectTransform>(content.rectTransform()));
    scroll.setHorizontal(true);
    scroll.setVertical(false);
    return content;
}

/// A white card with its shadow on a page.
eng::GameObject& card(eng::GameObject& parent, std::string name, const Place& place) {
    return panel(parent, std::move(name), eng::Color::white(), place).gameObject();
}

/// The coins page: along the top 200 free coins for a video (or the time until the next ones), below
/// them the three chests.
void coinsPage(eng::GameObject& page) {
    eng::GameObject& c = card(page, "FreeCoins", at({0.5f, 1}, {0, -56}, {728, 92}));
    auto& offer = c.add<game::ShopCoinVideoAdsItemController>();
    image(c, "Coin", sprite::coin, eng::Color::white(), at({0, 0.5f}, {56, 0}, {68, 68}))
        .setRaycastTarget(false);
    label(c, "Reward", {}, "+200", look::fontHeading, look::coinDark, at({0, 0.5f}, {100 + 60, 0}, {120, 60}),
          eng::TextAnchor::MiddleLeft);
    label(c, "Title", "ShopFreeCoins", {}, look::fontBody, look::ink, at({0, 0.5f}, {232 + 95, 0}, {190, 44}),
          eng::TextAnchor::MiddleLeft);

    eng::GameObject& buy = rect(c, "Buy", at({1, 0.5f}, {-14 - 145, 0}, {290, 68}));
    ButtonStyle watch = primary();
    watch.fontSize = look::fontBody;
    auto& b = button(buy, "Watch", watch, "ShopWatchVideo", {}, sprite::video, fill());
    bind(b.onClick, offer, "ButtonTouched");
    offer.BuyTranform = buy;

    eng::GameObject& wait = rect(c, "Count", at({1, 0.5f}, {-14 - 145, 0}, {290, 68}));
    image(wait, "Face", sprite::pill, look::panelSunk, fill()).setRaycastTarget(false);
    label(wait, "Caption", "ShopNextFreeCoins", {}, look::fontSmall, look::inkMuted,
          at({0.5f, 1}, {0, -16}, {250, 24}));
    offer.TimeCountText =
        label(wait, "Time", {}, "10:00", look::fontButton, look::ink, at({0.5f, 0}, {0, 18}, {250, 32}));
    offer.CountTransform = wait;
    wait.setActive(false);

    chestRows(rect(page, "Chests", at({0.5f, 0}, {0, 14 + 135}, {728, 270})));
}

/// The items page: one card per item with its stock and a buy button, and below them the packages a
/// video pays for.
void itemsPage(eng::GameObject& page) {
    auto& shop = page.add<game::ItemShopController>();
    struct Item {
        game::ItemShopController::Item item;
        const char *name, *textID, *icon, *handler;
    };
    const std::array<Item, 4> items{
        {{game::ItemShopController::Health, "Health", "ShopItemHealth", sprite::health, "buyHealth"},
         {game::ItemShopController::Shield, "Shield", "ShopItemShield", sprite::shieldItem, "buyShield"},
         {game::ItemShopController::Freeze, "Freeze", "ShopItemFreeze", sprite::freeze, "buyFreeze"},
         {game::ItemShopController::SuperArrow, "SuperArrow", "ShopItemSuperArrow", sprite::superArrow,
          "buySA"}}};
    constexpr float cardWidth = 168, cardHeight = 226, gap = 16, cardY = 70, buyInset = 14, buyHeight = 56;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * (cardWidth + gap);
        eng::GameObject& c = card(page, items[i].name, at({0.5f, 0.5f}, {x, cardY}, {cardWidth, cardHeight}));
        image(c, "Icon", items[i].icon, eng::Color::white(), at({0.5f, 1}, {0, -50}, {72, 72}))
            .setRaycastTarget(false);
        label(c, "Name", items[i].textID, {}, kRowFont, look::ink, at({0.5f, 1}, {0, -104}, {156, 28}));
        shop.stockTexts[static_cast<std::size_t>(items[i].item)] =
            label(c, "Stock", {}, "x5", look::fontBody, look::inkMuted, at({0.5f, 1}, {0, -134}, {156, 30}));
        ButtonStyle price = primary();
        price.fontSize = look::fontButton;
        // As far above the card's bottom edge as it is in from its sides.
        auto& b = button(c, "Buy", price, {}, "50", sprite::coin,
                         at({0.5f, 0}, {0, buyInset + buyHeight / 2}, {cardWidth - 2 * buyInset, buyHeight}));
        bind(b.onClick, shop, items[i].handler);
    }
    packageRows(page);
}

std::unique_ptr<eng::GameObject> shopWindow() {
    auto root = eng::GameObject::createTemplate(game::ShopCoinController::resourceName, true);
    eng::RectTransform* rt = root->rectTransform();
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    root->add<eng::Image>().setColor(look::dim);
    auto& shop = root->add<game::ShopCoinController>();
    root->add<game::ShowHideOnlineButtonCamera>();
    eng::GameObject& w =
        panel(*root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, windowSize)).gameObject();
    label(w, "Title", "SSShop", {}, look::fontHeading, look::ink, at({0, 1}, {150, -52}, {240, 60}),
          eng::TextAnchor::MiddleLeft);
    coinCounter(w, at({1, 1}, {-432, -52}, {196, 56}), Shortcuts::None);
    diamondCounter(w, at({1, 1}, {-222, -52}, {176, 56}), Shortcuts::None);
    auto& closeButton = button(w, "Close", chip(), {}, {}, sprite::cross, at({1, 1}, {-56, -52}, {64, 64}));
    bind(closeButton.onClick, shop, "close");
    backKey(*root, backOrder::window, shop, "close");

    const char* tabIds[] = {"ShopWeapons", "ShopCoinItemName", "ShopItems", "ShopCharacters"};
    for (int i = 0; i < 4; ++i) {
        auto& t = tab(w, i, tabIds[i]);
        bind(t.onClick, shop, "switchTab", i);
        shop.Tabs.push_back(t);
        shop.Panels.push_back(page(w, i));
    }
    weaponRows(scrollPage(*shop.Panels[game::ShopCoinController::weaponsTab]));
    coinsPage(*shop.Panels[game::ShopCoinController::coinsTab]);
    itemsPage(*shop.Panels[game::ShopCoinController::itemsTab]);
    characterRows(scrollPage(*shop.Panels[game::ShopCoinController::charactersTab]));
    // A window made without a tab to open on (the not-enough-coins popup's) shows the coins.
    shop.switchTab(game::ShopCoinController::coinsTab);
    return root;
}

}  // namespace

void registerShopWindow() {
    registerShopSprites();
    registerWeaponIcons();
    eng::Resources::addTemplate(game::ShopCoinController::resourceName, shopWindow);
}

}  // namespace content
