#pragma once
// The end screen of a character's one-life try-out: the character tried, offered for coins or
// diamonds or a number of videos. Buying it (or playing on, when it is owned) goes straight into
// an endless match wearing it; closing goes back to the start screen's character shop.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"

namespace game {

class TrialCharacterGameCompleteController : public eng::Cloneable<TrialCharacterGameCompleteController> {
public:
    /// Where the character's preview goes.
    eng::Ref<eng::GameObject> CharacterAnimationImage;
    /// The coin price.
    eng::Ref<eng::Text> price;
    /// The diamond price.
    eng::Ref<eng::Text> DiamondPrice;
    /// Videos watched out of the videos needed.
    eng::Ref<eng::Text> VideoAds;
    /// The coin purchase button.
    eng::Ref<eng::GameObject> CoinPriceButton;
    /// The diamond purchase button.
    eng::Ref<eng::GameObject> DiamondPriceButton;
    /// The purchase-by-videos button.
    eng::Ref<eng::GameObject> VideoAdsButton;

    TrialCharacterGameCompleteController();
    /// Places the preview and shows the prices.
    void start() override;

    /// Shows the screen (the try-out calls it when its match ends).
    void show();
    /// Shows the prices, the videos watched and the buttons the character is sold by.
    void UpdateUI();
    /// Handler "buyCoin": the character for its coin price; owned already, the endless match at once.
    void buyCoin();
    /// Handler "buyDiamond": the same for its diamond price.
    void buyDiamond();
    /// Handler "BuyVideoAds": one rewarded video towards the character; the last one needed grants it.
    void BuyVideoAds();
    /// After a purchase, which granted and equipped `property`: the endless match, wearing it.
    void BuyComplete(const ShopArmorList::Armor& property);
    /// Handler "close": the start screen, opening the shop on its characters tab.
    void close();

    /// The character tried.
    static const ShopArmorList::Armor& character();
};

}  // namespace game
