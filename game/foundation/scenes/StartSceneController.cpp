/*
 * Sets up the start screen in two steps, then routes its buttons to scene switches, the shop and
 * outside pages. Waking prepares sound and ads; starting fills in the score, opens the shop if an
 * earlier scene asked for it through the static flags, and makes sure the main-thread runner
 * exists. From then on the frame update watches for the back key.
 */
#include "game/foundation/scenes/StartSceneController.hpp"

#include <fmt/format.h>

#include "engine/core/App.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/BackgroundAudioController.hpp"
#include "game/foundation/scenes/ExecuteOnMainThreadController.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/SoundButtonController.hpp"
#include "game/foundation/scenes/SoundController.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

StartSceneController::StartSceneController() {
    // The names are registered by the first instance; returning to this scene constructs another
    // one, which must not add them again.
    static const bool registered = [] {
        eng::Handlers::add("playButton", &StartSceneController::playButton);
        eng::Handlers::add("twoPlayerButton", &StartSceneController::twoPlayerButton);
        eng::Handlers::add("rateButton", &StartSceneController::rateButton);
        eng::Handlers::add("moreGameButton", &StartSceneController::moreGameButton);
        eng::Handlers::add("shopCoinButton", &StartSceneController::shopCoinButton);
        eng::Handlers::add("spinButton", &StartSceneController::spinButton);
        return true;
    }();
    (void)registered;
}

void StartSceneController::awake() {
    SoundController::InitSound();
    // The music player may be absent, in which case the screen carries on without it.
    if (auto* music = BackgroundAudioController::i()) music->EnableSound(true);
    ShopArmorList::armors();
    ButtonClickable = true;
    BannerAds::AdsSceneVisibility(false);
}

void StartSceneController::start() {
    eng::App::setTargetFrameRate(60);
    eng::GameObject* score = eng::findInScene(scorePath);
    // A missing object and an object without a text component end in the same log entry, and the
    // rest of the set-up still runs.
    eng::Text* text = score ? score->get<eng::Text>() : nullptr;
    if (text)
        text->setText(fmt::format("{}: {}", GameLanguage::getText("SSBestScore"), GamePref::getScore()));
    else
        eng::log::error(fmt::format("StartSceneController: no text at \"{}\"", scorePath));
    // The result is dropped on purpose: the call applies the stored switch to the master volume.
    SoundButtonController::isSoundEnable();
    // With both flags set, the first branch opens the weapons tab and the characters tab is not
    // opened.
    if (showShopWeapon)
        openShop(ShopCoinController::weaponsTab);
    else if (showShopArmor)
        openShop(ShopCoinController::charactersTab);
    // Static flags survive scene loads, so both are cleared, even one that was not acted on;
    // otherwise the shop would open again on the next visit.
    showShopWeapon = false;
    showShopArmor = false;
    // Does nothing when the runner from an earlier visit is still alive, as it persists across
    // loads.
    ExecuteOnMainThreadController::Init();
}

void StartSceneController::update() {
    // Quits whatever popup is open: the start screen has no back-key stack of its own.
    if (eng::Input::backPressed()) eng::App::quit();
}

void StartSceneController::openShop(int tab) {
    // Takes the shopCoin handle to open or create the window; on a null result no tab is shown and
    // nothing is logged here.
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin)) shop->show(tab);
}

void StartSceneController::playButton() { GameSceneManager::playingScene(); }
void StartSceneController::twoPlayerButton() { GameSceneManager::twoPlayer(); }
void StartSceneController::rateButton() { GlobalFunction::rateButton(); }
void StartSceneController::moreGameButton() { GlobalFunction::moreGameButton(); }
void StartSceneController::spinButton() { GameSceneManager::spin(); }

void StartSceneController::shopCoinButton() {
    // Goes through a counter found in the scene rather than through openShop, so without a counter
    // the button only logs.
    CoinViewController* counter = eng::findFirst<CoinViewController>();
    if (!counter) {
        eng::log::error("StartSceneController: no coin counter to open the shop from");
        return;
    }
    counter->showWeapons();
}

}  // namespace game
