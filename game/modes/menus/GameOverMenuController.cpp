/*
 * Pays a match's coins, shows the result and lets a rewarded video pay the same sum again.
 * setValue() credits before it displays, so the card shows what was really paid. rewardedCoin_
 * carries the sum from there to DuplicateCoin(); zero means there is nothing left to double, and
 * only then does UpdateDuplicateCoinUI() remove the offer.
 */
#include "game/modes/menus/GameOverMenuController.hpp"

#include <algorithm>
#include <fmt/format.h>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/offers/FirstPlayButtonController.hpp"
#include "game/meta/offers/FirstPlayPref.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

void writeText(eng::GameObject& root, std::string_view path, int value) {
    eng::GameObject* o = root.find(path);
    // A missing object or text is skipped quietly, so a layout may leave out a value.
    eng::Text* t = o ? o->getInChildren<eng::Text>(true) : nullptr;
    if (t) t->setText(fmt::format("{}", value));
}

}  // namespace

GameOverMenuController::GameOverMenuController() {
    static const bool registered = [] {
        eng::Handlers::add("DuplicateCoin", &GameOverMenuController::DuplicateCoin);
        eng::Handlers::add("ShareButton", &GameOverMenuController::ShareButton);
        return true;
    }();
    (void)registered;
}

void GameOverMenuController::awake() {
    auto& source = gameObject().add<eng::AudioSource>();
    source.volume = 1;
    audioSource_ = source;
}

void GameOverMenuController::setValue(int score, int best) {
    FirstPlayCoin_ = 0;
    if (!FirstPlayPref::isTodayRewarded()) FirstPlayButtonController::Reward();

    // A score of 7 pays 14 coins; a score of 0 makes no call to the store.
    rewardedCoin_ = 2 * score;
    if (rewardedCoin_ > 0) {
        // Coins the store refused were not paid: the card shows none and offers no doubling.
        if (GamePref::addCoin(rewardedCoin_)) {
            CoinViewController::UpdateUIAll(0, 0.6f);
        } else {
            // Zeroed before the call, because UpdateDuplicateCoinUI() returns at once while coins
            // are still open to doubling.
            rewardedCoin_ = 0;
            UpdateDuplicateCoinUI();
        }
    }

    // The sound below needs the source that awake() adds, so the menu is activated first.
    gameObject().setActive(true);
    if (ParamTranform) {
        writeText(ParamTranform->gameObject(), "Score/Value", score);
        // best dates from before this match, so a score of 12 against a best of 9 has to show 12
        // here.
        writeText(ParamTranform->gameObject(), "Best/Value", std::max(score, best));
    }
    showCoins(rewardedCoin_);

    // Equalling the best earns the sound; the firework needs a higher score. 9 against 9 plays
    // "win" without the firework.
    if (score >= best && audioSource_)
        if (auto clip = eng::Resources::tryLoad<eng::AudioClip>("win")) audioSource_->playOneShot(clip);
    if (score > best)
        if (eng::GameObject* firework = gameObject().find("Firework")) firework->setActive(true);
}

void GameOverMenuController::showCoins(int coins) {
    if (ParamTranform) writeText(ParamTranform->gameObject(), "Coin", static_cast<int>(FirstPlayCoin_) + coins);
}

void GameOverMenuController::DuplicateCoin() {
    // The video answers later, so the callback tests this reference before touching the menu.
    eng::Ref<GameOverMenuController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self](bool watched) {
        if (!watched || !self) return;
        if (self->rewardedCoin_ > 0) {
            // Refused by the store, the offer stays for another try.
            if (!GamePref::addCoin(self->rewardedCoin_)) return;
            CoinViewController::UpdateUIAll(0, 0.6f);
            // The card shows both payments together, 14 becoming 28, and must be written before
            // the sum is zeroed. The zero then stops a further answer from paying again.
            self->showCoins(2 * self->rewardedCoin_);
            self->rewardedCoin_ = 0;
        }
        self->UpdateDuplicateCoinUI();
    });
}

void GameOverMenuController::ShareButton() { GlobalFunction::onePlayerShareScore(); }

void GameOverMenuController::UpdateDuplicateCoinUI() {
    if (rewardedCoin_ > 0) return;
    if (X2Tranform) X2Tranform->gameObject().setActive(false);
    if (TitleTransform) TitleTransform->setAnchoredPosition({0, 89.32813f});
    if (ParamTranform) ParamTranform->setAnchoredPosition({0, 9.1f});
    if (ButtonsTransform) ButtonsTransform->setAnchoredPosition({0, -222.2f});
}

}  // namespace game
