#pragma once
// The coins tab's free coins: 200 coins for a rewarded video, at most once every 600 seconds, with
// the time left counted down in real time meanwhile.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GameLongPreference.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

class ShopCoinVideoAdsItemController : public eng::Cloneable<ShopCoinVideoAdsItemController> {
public:
    /// Coins one video pays.
    static constexpr int rewardCoins = 200;
    /// Seconds between two paid videos.
    static constexpr float VideoAdsWait = 600;
    /// The moment of the last paid video (local milliseconds since year 1; 0: never).
    static GameLongPreference LastVideoAdsTime();

    /// The video button's group, shown while the offer is open.
    eng::Ref<eng::GameObject> BuyTranform;
    /// The countdown's group, shown while the offer waits.
    eng::Ref<eng::GameObject> CountTransform;
    /// The countdown's text.
    eng::Ref<eng::Text> TimeCountText;
    /// The running countdown.
    eng::Ref<TweenAction> countDownAction;

    ShopCoinVideoAdsItemController();
    void onEnable() override;
    /// Shows the video button, or the countdown to the next free coins.
    void UpdateUI();
    /// Handler "ButtonTouched": asks for a rewarded video; one watched to the end pays, once per wait.
    void ButtonTouched();
    /// Whether the wait since the last paid video is over.
    static bool available();

private:
    static float elapsedMs();
};

}  // namespace game
