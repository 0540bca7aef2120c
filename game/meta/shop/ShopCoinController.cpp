/*
 * Manages the shop window from creation to closing. openOrCreate() makes it from a template,
 * show() brings it up on a tab, and close() destroys or hides it. Rows inside the window set
 * changedWeapon, which close() reads when hiding to decide whether the current scene must be
 * reset.
 */
#include "game/meta/shop/ShopCoinController.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/SoundController.hpp"
#include "game/foundation/util/FuncGO.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/services/ads/BannerAds.hpp"

namespace game {

namespace {
constexpr float openScale = 1.1f;
constexpr int preferredWeaponFrames = 2;
}  // namespace

ShopCoinController::ShopCoinController() {
    static const bool registered = [] {
        eng::Handlers::add("switchTab", &ShopCoinController::switchTab);
        eng::Handlers::add("close", &ShopCoinController::close);
        return true;
    }();
    (void)registered;
}

void ShopCoinController::awake() {
    transform().setLocalScale({openScale, openScale});
}

void ShopCoinController::onEnable() {
    // The block is a count, not a flag, so overlapping holders add up: with two, releasing one
    // leaves 1. Each enable must be matched by the decrement in onDisable().
    BannerAds::AdsPopupBlockVisibility(BannerAds::AdsPopupBlockVisibility() + 1);
}
void ShopCoinController::onDisable() {
    BannerAds::AdsPopupBlockVisibility(BannerAds::AdsPopupBlockVisibility() - 1);
}

void ShopCoinController::show(int id) {
    CoinViewController::UpdateUIAll(0, 0.6f);
    gameObject().setAsLastSibling();
    switchTab(id);
    lastShowTime = static_cast<float>(eng::Time::realtimeSinceStartup());
    gameObject().setActive(true);
    // Started once the window is active, or the routine would be refused. The weapon rows read the
    // preferred row as the tab enables them.
    if (PreferWeaponID >= 0)
        startRoutine(FuncGO::JumpFrame([] { PreferWeaponID = -1; }, preferredWeaponFrames));
}

void ShopCoinController::switchTab(int id) {
    // An id that matches no page hides them all and leaves every tab button usable.
    for (std::size_t i = 0; i < Panels.size(); ++i)
        if (Panels[i]) Panels[i]->setActive(static_cast<int>(i) == id);
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->setInteractable(static_cast<int>(i) != id);
}

void ShopCoinController::close() {
    if (DestroyOnClose) {
        eng::destroy(gameObject());
        return;
    }
    // A window shown at 10.0 ignores a close at 10.3 and accepts one at 10.5.
    if (eng::Time::realtimeSinceStartup() - lastShowTime < closeGuardSeconds) return;
    gameObject().setActive(false);
    if (changedWeapon) {
        // Cleared before the reset, so a window that is kept and shown again does not reset the
        // scene a second time.
        changedWeapon = false;
        GameSceneManager::resetCurrentScene();
    }
}

void ShopCoinController::ItemBuySound() {
    if (!MuaVatPhamAudio) MuaVatPhamAudio = eng::AudioClip::named("mua vat pham");
    if (eng::AudioSource* source = SoundController::i().AudioSource.get())
        source->playOneShot(MuaVatPhamAudio);
}

ShopCoinController* ShopCoinController::openOrCreate(eng::Ref<ShopCoinController>& kept) {
    // A filled `kept` is returned as it is, so at most one window is made per live reference. Null
    // comes back when the canvas or the template is missing, and callers must test for it.
    if (kept) return kept.get();
    eng::Canvas* canvas = UniGOFunc::uppderCanvas();
    eng::GameObject* source = eng::Resources::loadTemplate(resourceName);
    if (!canvas || !source) return nullptr;
    kept = eng::instantiate(*source, &canvas->gameObject()).get<ShopCoinController>();
    return kept.get();
}

}  // namespace game
