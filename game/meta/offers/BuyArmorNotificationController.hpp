#pragma once
// The start screen's character offer: a character the player does not own, for coins, diamonds or
// a number of videos. One purchase per popup; it grants the character for its year and equips it.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"

namespace game {

class BuyArmorNotificationController : public eng::Cloneable<BuyArmorNotificationController> {
public:
    /// The popup template.
    static constexpr const char* resourceName = "Buy Armor Notification";

    /// Asks of the affordable offer from which it shows.
    static inline int ShowNotificationCount = 5;

    /// The character offered (a catalogue entry, which lives as long as the process).
    const ShopArmorList::Armor* Armor = nullptr;
    /// The window.
    eng::Ref<Popup> popup;
    /// Where the character's preview goes.
    eng::Ref<eng::GameObject> AnimationImage;
    /// The offer's title, naming the character.
    eng::Ref<eng::Text> TitleDescription;
    /// The character's health.
    eng::Ref<eng::Text> HealthText;
    /// The character's skill.
    eng::Ref<eng::Text> SkillText;
    /// The coin price.
    eng::Ref<eng::Text> CoinText;
    /// The diamond price.
    eng::Ref<eng::Text> DiamondText;
    /// Videos watched out of the videos needed.
    eng::Ref<eng::Text> VideoAdsText;
    /// The coin purchase button.
    eng::Ref<eng::GameObject> CoinButton;
    /// The diamond purchase button.
    eng::Ref<eng::GameObject> DiamondButton;
    /// The purchase-by-videos button.
    eng::Ref<eng::GameObject> VideoAdsButton;

    BuyArmorNotificationController();
    /// Places the preview, writes the texts and shows the ways the character is sold.
    void start() override;
    /// Closed, the popup goes.
    void onDisable() override;

    /// Handler "BuyCoin": the character for its coin price.
    void BuyCoin();
    /// Handler "BuyDiamond": the character for its diamond price.
    void BuyDiamond();
    /// Handler "BuyVideoAds": one rewarded video towards the character; the last one needed grants it.
    void BuyVideoAds();
    /// What follows the grant: every counter and character row refreshed, the buy sound, the popup
    /// closed; later purchase touches do nothing.
    void BuyComplete();

    /// Offers a random character not owned and clears the count; nothing (null) when all are owned.
    static BuyArmorNotificationController* ShowNotification();
    /// Whether some character is not owned.
    static bool IsNotificationAvailable();
    /// The characters not owned.
    static int GetNotificationLength();
    /// Counts the ask; from the ShowNotificationCount-th ask since it last showed, offers the dearest
    /// character not owned that the coins pay for (the later in catalogue order among equals) and
    /// clears the count. Null when it did not show.
    static BuyArmorNotificationController* ShowEnoughCoinNotification();
    /// Whether the coins pay for some character not owned.
    static bool IsEnoughCoinNotificationAvailable();

private:
    /// A purchase went through: later purchase touches are ignored.
    bool BuyCompleted = false;
};

}  // namespace game
