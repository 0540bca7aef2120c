/*
 * Builds the question and rate-me popups and registers them, together with the other windows'
 * templates, under the names they are loaded by. Each builder makes a root, lets popupWindow()
 * turn it into a dimmed full-screen popup, fills the returned window, and adds the game components
 * to the root. Those components then get references to the labels and buttons they work with. The
 * two popups differ in the back key: one holds it, the other treats it as an answer.
 */
#include "content/ui/PopupTemplates.hpp"

#include "content/anim/UiClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/AchievementWindow.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/CharacterOfferPopups.hpp"
#include "content/ui/ChestPopup.hpp"
#include "content/ui/DailyRewardPopup.hpp"
#include "content/ui/PopupWindow.hpp"
#include "content/ui/ShopWindow.hpp"
#include "content/ui/UiKit.hpp"
#include "content/ui/VideoRewardPopups.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/foundation/ui/YesNoPopup.hpp"
#include "game/services/share/RateMeController.hpp"

namespace content {

namespace {

using namespace content::ui;
using eng::Vec2;

std::unique_ptr<eng::GameObject> yesNoPopup() {
    auto root = eng::GameObject::createTemplate(game::YesNoPopup::resourceName, true);
    eng::GameObject& w = popupWindow(*root, popupAnimator("DestroyPopupObject"), {620, 360});
    auto& popup = root->add<game::Popup>();
    auto& q = root->add<game::YesNoPopup>();
    q.popup = popup;
    q.Title = label(w, "Title", {}, "TITLE", look::fontHeading, look::accentDark, at({0.5f, 1}, {0, -56}, {560, 60}));
    q.Content = label(w, "Content", {}, "", look::fontBody, look::ink, at({0.5f, 0.5f}, {0, 20}, {540, 110}));
    // At 220 wide and 24 apart, two answers take 464 of the row's 560 units; a third would need
    // 708 and not fit.
    eng::GameObject& row = rect(w, "Buttons", at({0.5f, 0}, {0, 70}, {560, 84}));
    auto& layout = row.add<eng::HorizontalLayoutGroup>();
    layout.setSpacing(24);
    layout.setChildAlignment(eng::TextAnchor::MiddleCenter);
    // The one button made here is handed over as the pattern for the answers, so its size and
    // style are what they start from.
    q.ButtonTemplate = button(row, "Answer", secondary(), {}, "OK", {}, at({0.5f, 0.5f}, {0, 0}, {220, 76}));
    // The caller waits for an answer, so backing out of the question is not one.
    holdBackKey(*root, backOrder::window);
    return root;
}

std::unique_ptr<eng::GameObject> rateMePopup() {
    auto root = eng::GameObject::createTemplate(game::RateMeController::resourceName, true);
    eng::GameObject& w = popupWindow(*root, popupAnimator("DestroyPopupObject"), {620, 400});
    auto& popup = root->add<game::Popup>();
    auto& rate = root->add<game::RateMeController>();
    rate.popup = popup;
    image(w, "Star", sprite::star, look::coin, at({0.5f, 1}, {0, -64}, {84, 84})).setRaycastTarget(false);
    label(w, "Title", "RMTitle", {}, look::fontHeading, look::ink, at({0.5f, 1}, {0, -140}, {560, 56}));
    rate.Description =
        label(w, "Description", {}, "", look::fontBody, look::ink, at({0.5f, 0.5f}, {0, 0}, {540, 80}));
    ButtonStyle main = primary();
    main.fontSize = look::fontButton;
    // Stands above the two quieter choices: it spans 76 to 148 from the window's bottom and they
    // span 12 to 68, which leaves a gap of 8.
    auto& yes = button(w, "Rate", main, "RMRate", {}, sprite::star, at({0.5f, 0}, {0, 112}, {300, 72}));
    bind(yes.onClick, rate, "rate");
    auto& later = button(w, "Later", secondary(), "RMLater", {}, {}, at({0.5f, 0}, {-130, 40}, {220, 56}));
    bind(later.onClick, rate, "later");
    ButtonStyle quiet{look::panelSunk, look::ink, sprite::panel, look::fontButton};
    auto& never = button(w, "Never", quiet, "RMNever", {}, {}, at({0.5f, 0}, {130, 40}, {220, 56}));
    bind(never.onClick, rate, "never");
    // Backing out calls the same method as the Later button, so it never counts as a refusal for
    // good.
    backKey(*root, backOrder::window, rate, "later");
    return root;
}

}  // namespace

void registerPopupTemplates() {
    // Passes the builder itself, not a finished object. The key is the same resourceName the
    // builder gives its root, so the two stay in step.
    eng::Resources::addTemplate(game::YesNoPopup::resourceName, yesNoPopup);
    eng::Resources::addTemplate(game::RateMeController::resourceName, rateMePopup);
    registerShopWindow();
    registerVideoRewardPopups();
    registerChestPopup();
    registerDailyRewardPopup();
    registerCharacterOfferPopups();
    registerAchievementWindow();
}

}  // namespace content
