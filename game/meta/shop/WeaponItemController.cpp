/*
 * Runs one weapon row of the shop. awake() ties the row to the catalogue entry named by WeaponID
 * and fills the fixed texts; updateUI() then shows the locked or the owned view from the stored
 * state. Buying and activating write that state, redraw all rows, since the active mark moves
 * between them, and mark the enclosing window as changed. A player short of coins is offered a try
 * of the weapon for a rewarded video.
 */
#include "game/meta/shop/WeaponItemController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/ui/YesNoPopup.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

/// The first text below `path` of the row, inactive ones included.
eng::Text* textBelow(const eng::GameObject& row, std::string_view path) {
    // A missing path gives null, and the callers then leave that text out, so a row template may
    // lack any of these parts.
    const eng::GameObject* holder = row.find(path);
    if (!holder) return nullptr;
    auto texts = holder->descendants<eng::Text>(true);
    return texts.empty() ? nullptr : texts.front();
}

void setActive(const eng::GameObject* parent, std::string_view child, bool on) {
    if (eng::GameObject* o = parent ? parent->find(child) : nullptr) o->setActive(on);
}

/// Answer index of the try in the not-enough question.
constexpr int tryAnswer = 1;

}  // namespace

WeaponItemController::WeaponItemController() {
    static const bool registered = [] {
        eng::Handlers::add("buyButtonClicked", &WeaponItemController::buyButtonClicked);
        eng::Handlers::add("activeButtonClicked", &WeaponItemController::activeButtonClicked);
        eng::Handlers::add("trialButtonClicked", &WeaponItemController::trialButtonClicked);
        return true;
    }();
    (void)registered;
}

void WeaponItemController::awake() {
    const auto& weapons = WeaponPref::weapons();
    // With a bad id `property` stays null, and updating, buying and activating then return at
    // once.
    if (WeaponID < 0 || WeaponID >= static_cast<int>(weapons.size())) {
        eng::log::error(describe() + ": WeaponID " + std::to_string(WeaponID) + " names no weapon");
        return;
    }
    // This points into the catalogue's own list, so that list must not be rebuilt while rows
    // exist.
    property = &weapons[static_cast<std::size_t>(WeaponID)];
    if (eng::Text* name = textBelow(gameObject(), "Name")) name->setText(property->name);
    lockedView = gameObject().find("Locked");
    enabledView = gameObject().find("Enabled");
    if (eng::Text* cost = textBelow(gameObject(), "Locked/Buy/Cost"))
        cost->setText(std::to_string(property->price));
    if (eng::GameObject* bar = gameObject().find("Info/Damage/Value/Image"))
        if (auto* image = bar->get<eng::Image>()) image->setFillAmount(property->damage);
    if (eng::Text* delay = textBelow(gameObject(), "Info/Delay/Value"))
        delay->setText(property->delayDescribe);
    if (eng::Text* power = textBelow(gameObject(), "Info/Power/Value"))
        power->setText(property->superDamageDescribe);
}

void WeaponItemController::onEnable() {
    if (!property) return;
    const int preferred = ShopCoinController::PreferWeaponID;
    // With no preference (-1) the active weapon's row scrolls into view. With a preference of 3
    // only row 3 does, even if another weapon is active; two rows scrolling would compete for the
    // same list.
    if ((preferred < 0 && property->isActive()) || preferred == WeaponID) setAtView();
    updateUI();
}

void WeaponItemController::start() {
    updateUI();
}

void WeaponItemController::updateUI() {
    if (!property) return;
    const bool owned = property->isTakeOwn();
    if (lockedView) lockedView->setActive(!owned);
    if (enabledView) enabledView->setActive(owned);
    // The marks and the button below sit inside the enabled view, which is hidden for a locked
    // weapon, so they can wait until it is owned.
    if (!owned) return;
    const bool active = property->isActive();
    setActive(enabledView.get(), "ActiveMark", active);
    setActive(enabledView.get(), "ActiveButton", !active);
    setActive(enabledView.get(), "Using Button", active);
}

void WeaponItemController::updateUIAll() {
    for (WeaponItemController* row : eng::findAll<WeaponItemController>(true)) row->updateUI();
}

void WeaponItemController::buyButtonClicked() {
    if (!property) return;
    // A weapon owned already (a second tap, or bought from another window) is only made active:
    // nothing is paid and no purchase is reported.
    if (property->isTakeOwn()) {
        activeButtonClicked();
        return;
    }
    bool bought = false;
    {
        // Owning the weapon, its price and making it active are one commit.
        eng::PreferenceStore::Transaction purchase(eng::store());
        // The order matters: each step runs only if the one before succeeded, and commit() comes
        // last. Any false result skips the commit, and the transaction then ends with its block,
        // before the balance is read below.
        bought = purchase.active() && property->buy(false) && property->setActive() && purchase.commit();
    }
    if (bought) {
        CoinViewController::UpdateUIAll(0, 0.6f);
        markWindowChanged();
        updateUIAll();
        ShopCoinController::ItemBuySound();
        GlobalFunction::PushEvent("Success Weapon " + property->resourceName);
        return;
    }
    // A refused write is no shortage of coins: the player is told nothing he could act on.
    if (GamePref::getCoin() >= property->price) return;
    CoinViewController::NotEnoughCoinAll();
    GlobalFunction::PushEvent("Fail Weapon " + property->resourceName);
    // The question can outlast the row, so the callback holds a Ref and not a bare pointer.
    eng::Ref<WeaponItemController> self(this);
    YesNoPopup::ShowPopup(notEnoughTitle, notEnoughText, {"NO", "TRY"}, [self](int answer) {
        // Answers are numbered in the order of the labels, NO as 0 and TRY as 1, so changing that
        // order means changing tryAnswer too.
        if (answer == tryAnswer && self) self->tryForVideo();
    });
}

void WeaponItemController::activeButtonClicked() {
    // A refused write stops here, leaving the rows and the window's change mark untouched.
    if (!property || !property->setActive()) return;
    updateUIAll();
    markWindowChanged();
}

void WeaponItemController::trialButtonClicked() {
    tryForVideo();
}

void WeaponItemController::tryForVideo() {
    eng::Ref<WeaponItemController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self](bool watched) {
        // A shop closed with its scene meanwhile starts no match.
        if (!watched || !self) return;
        // Set before the scene change, so that the trial weapon is already in place when the match
        // starts.
        WeaponPref::TrialWeapon = self->WeaponID;
        GameSceneManager::playingScene();
    });
}

void WeaponItemController::markWindowChanged() {
    if (auto* window = gameObject().inAncestors<ShopCoinController>()) window->changedWeapon = true;
}

void WeaponItemController::setAtView() {
    startRoutine(setAtViewRoutine(gameObject().rectTransform()));
}

eng::Routine WeaponItemController::destroyTweens(eng::Ref<eng::GameObject> object, float time) {
    co_await eng::wait::realSeconds(time);
    if (object) eng::Tweens::killTweens(*object);
}

// Centres a row horizontally in its scroll list as far as the list's ends allow. It uses nothing
// but the row passed in, which lets the character rows share it. The row comes as a Ref because it
// may be destroyed during the frame's wait.
eng::Routine WeaponItemController::setAtViewRoutine(eng::Ref<eng::RectTransform> row) {
    co_await eng::wait::nextFrame();
    if (!row) co_return;
    eng::ScrollRect* scroll = row->gameObject().inAncestors<eng::ScrollRect>();
    eng::RectTransform* content = scroll ? scroll->content().get() : nullptr;
    if (!content) co_return;
    eng::RectTransform* view =
        scroll->viewport() ? scroll->viewport().get() : scroll->gameObject().rectTransform();
    if (!view) co_return;
    auto centre = [](const std::array<eng::Vec2, 4>& c) { return (c[0].x + c[2].x) / 2; };
    const auto rowCorners = row->worldCorners();
    const auto viewCorners = view->worldCorners();
    const auto contentCorners = content->worldCorners();
    // Positive when the row lies left of the view's centre, so the content must move right. Take a
    // view from 0 to 600 and content from -500 to 1500. A row centred at 100 gives dx 200, within
    // the 500 of room on the left, so the move is 200. A row at 1400 gives -1100, but only 900 of
    // room is left on the right, so the move is -900. Where an edge already lies inside the view
    // the room is negative, and the outer max makes the move 0.
    const float dx = centre(viewCorners) - centre(rowCorners);
    // The content moves towards the row's side only as far as its own edge reaches the view's.
    const float move = dx >= 0 ? std::max(0.0f, std::min(dx, viewCorners[0].x - contentCorners[0].x))
                               : -std::max(0.0f, std::min(-dx, contentCorners[2].x - viewCorners[2].x));
    // A glide still running would carry the row off again.
    scroll->stopMovement();
    const eng::Vec3 at = content->position();
    // Only x changes, so the list keeps its height and depth.
    content->setPosition(eng::Vec3{at.x + move, at.y, at.z});
}

}  // namespace game
