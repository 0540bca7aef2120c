#pragma once
// One row of the shop's characters tab: the character's picture, name, skill and health, and either
// its prices (coins or diamonds, a number of videos, a one-life try-out for one video) or, once
// owned, whether it is the equipped one. Any purchase grants the character for its year from that
// moment and equips it.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/CountdownController.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"

namespace game {

class ShopArmorItemController : public eng::Cloneable<ShopArmorItemController> {
public:
    /// The character's name.
    eng::Ref<eng::Text> title;
    /// The character's shop picture.
    eng::Ref<eng::Image> image;
    /// The coin price.
    eng::Ref<eng::Text> price;
    /// The diamond price.
    eng::Ref<eng::Text> DiamondPrice;
    /// The skill's description.
    eng::Ref<eng::Text> Skill;
    /// The health figure: 100 plus the character's bonus.
    eng::Ref<eng::Text> healthPercentage;
    /// The group holding the skill and the health, shown by every refresh.
    eng::Ref<eng::GameObject> infoGroup;
    /// Videos watched out of the videos needed.
    eng::Ref<eng::Text> videoAdsCount;
    /// The coin purchase button.
    eng::Ref<eng::RectTransform> buyButton;
    /// The diamond purchase button.
    eng::Ref<eng::RectTransform> buyDiamondButton;
    /// The purchase-by-videos button.
    eng::Ref<eng::RectTransform> buyAdsButton;
    /// The try-out button.
    eng::Ref<eng::GameObject> trialButton;
    /// The equip button.
    eng::Ref<eng::GameObject> equipButton;
    /// The mark of the equipped character.
    eng::Ref<eng::GameObject> usingButton;
    /// A countdown template the row carries; hidden when the row is created and never shown.
    eng::Ref<CountdownController> countdown;

    /// The colour of the watched count.
    static constexpr const char* videoCountColor = "#FFDD18";

    ShopArmorItemController();
    /// Hides the countdown template.
    void awake() override;
    /// Scrolls the equipped character's row into view, then refreshes.
    void onEnable() override;

    /// Handler "buy": the character for its coin price.
    void buy();
    /// Handler "BuyDiamond": the character for its diamond price.
    void BuyDiamond();
    /// Handler "BuyVideoAds": one rewarded video towards the character; the last one needed grants it.
    void BuyVideoAds();
    /// Handler "equip": makes the owned character the equipped one.
    void equip();
    /// Handler "trailButtonClicked": a one-life try-out of the character for one rewarded video.
    void trailButtonClicked();
    /// Shows the row's character: its texts, and its prices or whether it is equipped.
    void UpdateUI();
    /// UpdateUI on every character row.
    static void UpdateUIAll();
    /// The grant of any purchase: owned for a year from now, equipped, every row and the window told.
    /// False (and nothing changed) when the store refused.
    bool BuyWeapon(const ShopArmorList::Armor& armorInfo);
    /// Scrolls the row into view (a frame later, once the layout has settled).
    void setAtView();
    /// Waits `time` real seconds, then removes every tween of the object.
    eng::Routine destroyTweens(eng::Ref<eng::GameObject> object, float time);

    /// The row's character: the catalogue entry at the row's position among its sibling rows; null
    /// for a row beyond the catalogue.
    const ShopArmorList::Armor* character() const;
    /// The row's position among its sibling rows.
    int position() const;

private:
    /// What follows a grant on screen: every row, the window's change mark and the buy sound.
    void granted();
    /// Marks the window the row sits in as changed, so that closing it reloads the scene.
    void markWindowChanged();
    /// Places the price and video buttons on the two slots mirrored about the row's centre line.
    void placeButtons(const ShopArmorList::Armor& ch);
};

}  // namespace game
