#pragma once
// The in-match video reward: a fighter's shot at a "video" pick-up plays a rewarded video, and one
// watched to the end opens a popup offering two items (one to three of each) and 100 or 200 coins,
// granted once when the player collects.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "game/meta/rewards/VideoRewardCoinContentController.hpp"
#include "game/meta/rewards/VideoRewardItemContentController.hpp"

namespace game {

class VideoRewardController : public eng::Cloneable<VideoRewardController> {
public:
    /// An item the popup can offer.
    struct ItemInfo {
        /// "health", "super damage" or "shield"; any other name is the freeze item.
        std::string name;
        /// Its icon.
        std::shared_ptr<eng::Sprite> sprite;
        /// A random sort key.
        int subID = 0;
        /// How many the offer grants.
        int collectNumber = 0;
        /// The player's current stock of it.
        int paramCurrentItemNumber = 0;

        /// Adds `collectNumber` to the stock it names (nothing for 0 or less); false when the store
        /// refused. The counts on screen are refreshed once the whole offer is in.
        bool addItem() const;
        /// Reads the current stock into `paramCurrentItemNumber`.
        void updateCurrentItemNumber();
    };

    /// The template the popup is made from.
    static constexpr const char* resourceName = "VideoReward";
    /// Stocks below this are the ones offered first.
    static constexpr int lowStock = 5;

    /// The popup of this scene, or none.
    static inline eng::Ref<VideoRewardController> instance;

    /// The two item cells.
    eng::Ref<VideoRewardItemContentController> item1, item2;
    /// The coin cell.
    eng::Ref<VideoRewardCoinContentController> coinItem;
    /// The items that can be offered.
    std::vector<ItemInfo> itemsInfo;

    VideoRewardController();
    void awake() override;
    void onDestroy() override;

    /// Plays a rewarded video; one watched to the end, while the scene that asked is still up, opens
    /// the offer.
    static void potentialVideoReward();
    /// Makes the popup when the scene has none, draws a new offer and opens it.
    static void showVideoReward();
    /// Makes the popup under the top canvas and keeps it in `instance`.
    static void newVideoRewardView();
    /// Draws a new offer: two items, the low stocks first, one to three of each, and 100 or 200 coins.
    void UpdateContent();
    /// Handler "collectButton": closes the popup and grants the offer, once.
    void collectButton();

    /// The current offer (empty once collected).
    const std::vector<ItemInfo>& offer() const { return items; }
    /// The coins of the current offer (0 once collected).
    int offerCoins() const { return numberOfCoin; }

private:
    /// Grants the offer in one commit; false (nothing granted) when the store refused.
    bool grant() const;

    std::vector<ItemInfo> items;
    int numberOfCoin = 0;
};

}  // namespace game
