#include "content/ui/PopupTemplates.hpp"

#include "content/anim/UiClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/foundation/ui/YesNoPopup.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace content {

namespace {

using namespace content::ui;
using eng::Vec2;

/// A popup root: a full-screen dim that blocks the pointer, the animator, and the "Window" panel.
eng::Image& popupRoot(eng::GameObject& root, const char* closeHandler, Vec2 windowSize) {
    eng::RectTransform* rt = root.rectTransform();
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    root.add<eng::Image>().setColor(look::dim);
    auto& animator = root.add<eng::Animator>();
    animator.controller = popupAnimator(closeHandler);
    animator.updateMode = eng::Animator::UpdateMode::RealTime;
    return panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, windowSize));
}

std::unique_ptr<eng::GameObject> yesNoPopup() {
    auto root = eng::GameObject::createTemplate(game::YesNoPopup::resourceName, true);
    eng::Image& window = popupRoot(*root, "DestroyPopupObject", {620, 360});
    auto& popup = root->add<game::Popup>();
    auto& q = root->add<game::YesNoPopup>();
    q.popup = popup;
    eng::GameObject& w = window.gameObject();
    q.Title = label(w, "Title", {}, "TITLE", look::fontHeading, look::accentDark, at({0.5f, 1}, {0, -56}, {560, 60}));
    q.Content = label(w, "Content", {}, "", look::fontBody, look::ink, at({0.5f, 0.5f}, {0, 20}, {540, 110}));
    eng::GameObject& row = rect(w, "Buttons", at({0.5f, 0}, {0, 70}, {560, 84}));
    auto& layout = row.add<eng::HorizontalLayoutGroup>();
    layout.setSpacing(24);
    layout.setChildAlignment(eng::TextAnchor::MiddleCenter);
    q.ButtonTemplate = button(row, "Answer", secondary(), {}, "OK", {}, at({0.5f, 0.5f}, {0, 0}, {220, 76}));
    // The caller waits for an answer, so backing out of the question is not one.
    holdBackKey(*root, backOrder::window);
    return root;
}

std::unique_ptr<eng::GameObject> shopWindow() {
    auto root = eng::GameObject::createTemplate(game::ShopCoinController::resourceName, true);
    eng::RectTransform* rt = root->rectTransform();
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    root->add<eng::Image>().setColor(look::dim);
    auto& shop = root->add<game::ShopCoinController>();
    // The window scales itself to 1.1 when created, so it is authored a tenth smaller.
    eng::GameObject& w = panel(*root, "Window", look::panel, at({0.5f, 0.5f}, {0, -10}, {960, 520})).gameObject();
    label(w, "Title", "SSShop", "SHOP", look::fontHeading, look::ink, at({0.5f, 1}, {0, -50}, {600, 60}));
    const char* tabIds[] = {"ShopWeapons", "ShopCoinItemName", "ShopItems", "ShopCharacters"};
    for (int i = 0; i < 4; ++i) {
        float x = -330 + i * 220.0f;
        auto& tab = button(w, "Tab" + std::to_string(i), secondary(), tabIds[i], {}, {}, at({0.5f, 1}, {x, -120}, {200, 60}));
        bind(tab.onClick, shop, "switchTab", i);
        shop.Tabs.push_back(tab);
        eng::GameObject& page = rect(w, "Panel" + std::to_string(i), at({0.5f, 0.5f}, {0, -60}, {880, 300}));
        label(page, "Soon", {}, "COMING SOON", look::fontHeading, look::off, fill());
        shop.Panels.push_back(page);
    }
    auto& closeButton = button(w, "Close", chip(), {}, {}, sprite::cross, at({1, 1}, {-16, -16}, {72, 72}));
    bind(closeButton.onClick, shop, "close");
    backKey(*root, backOrder::window, shop, "close");
    root->setActive(false);
    return root;
}

}  // namespace

void registerPopupTemplates() {
    eng::Resources::addTemplate(game::YesNoPopup::resourceName, yesNoPopup);
    eng::Resources::addTemplate(game::ShopCoinController::resourceName, shopWindow);
}

}  // namespace content
