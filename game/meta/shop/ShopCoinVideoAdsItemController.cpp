#include "game/meta/shop/ShopCoinVideoAdsItemController.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/Objects.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/language/FuncStr.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

GameLongPreference ShopCoinVideoAdsItemController::LastVideoAdsTime() {
    return {"VideoAdsTime", 0};
}

ShopCoinVideoAdsItemController::ShopCoinVideoAdsItemController() {
    static const bool registered = [] {
        eng::Handlers::add("ButtonTouched", &ShopCoinVideoAdsItemController::ButtonTouched);
        return true;
    }();
    (void)registered;
}

void ShopCoinVideoAdsItemController::onEnable() {
    UpdateUI();
}

float ShopCoinVideoAdsItemController::elapsedMs() {
    // A 32-bit float, as the offer has always measured it; a clock set back makes it negative, so the
    // wait then runs from the stored moment.
    return static_cast<float>(eng::LocalClock::localMsSinceYear1() - LastVideoAdsTime().getValue());
}

bool ShopCoinVideoAdsItemController::available() {
    return elapsedMs() > VideoAdsWait * 1000;
}

void ShopCoinVideoAdsItemController::UpdateUI() {
    if (countDownAction) eng::destroy(*countDownAction);
    countDownAction = nullptr;
    const float elapsed = elapsedMs();
    const bool open = elapsed > VideoAdsWait * 1000;
    if (BuyTranform) BuyTranform->setActive(open);
    if (CountTransform) CountTransform->setActive(!open);
    if (open || !gameObject().activeInHierarchy()) return;
    const float wait = VideoAdsWait - elapsed / 1000;
    eng::Ref<eng::Text> text = TimeCountText;
    eng::Ref<ShopCoinVideoAdsItemController> self(this);
    auto& tween = TweenAction::addTweenAction(
        gameObject(),
        [text, wait](float k) {
            if (text) text->setText(FuncStr::secondToString(wait * (1 - k)));
        },
        {0, 1}, wait);
    tween.ignoreTimeScale(true);
    tween.onFinish = [self] {
        if (self) self->UpdateUI();
    };
    countDownAction = eng::Ref<TweenAction>(&tween);
}

void ShopCoinVideoAdsItemController::ButtonTouched() {
    // The button may be tapped in the frame the wait restarted (or a clock changed meanwhile).
    if (!available()) {
        UpdateUI();
        return;
    }
    eng::Ref<ShopCoinVideoAdsItemController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self](bool watched) {
        // A window destroyed meanwhile hears nothing; the offer may also have been paid in the
        // meantime from another window, which the second answer must not pay again.
        if (!watched || !self || !available()) {
            if (self) self->UpdateUI();
            return;
        }
        {
            eng::PreferenceStore::Transaction reward(eng::store());
            if (!reward.active()) return;
            LastVideoAdsTime().setValue(eng::LocalClock::localMsSinceYear1());
            GamePref::addCoin(rewardCoins);
            if (!reward.commit()) return;
        }
        CoinViewController::UpdateUIAll(0, 0.6f);
        self->UpdateUI();
        GlobalFunction::PushEvent("Success Ads Coin");
    });
}

}  // namespace game
