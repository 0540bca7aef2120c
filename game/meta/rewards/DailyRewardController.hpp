#pragma once
// The daily reward: a ladder of seven rewards, one per local calendar day (the days need not follow
// each other), finished for good after the seventh. Once the day's reward is collected, a rewarded
// video gives the next day's at once, once per popup.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/rewards/DailyRewardItemController.hpp"

namespace game {

class DailyRewardController : public eng::Cloneable<DailyRewardController> {
public:
    /// The popup template.
    static constexpr const char* resourceName = "Daily Reward";

    /// What one day gives.
    struct Reward {
        int health = 0;       ///< health items
        int superdamage = 0;  ///< super arrows
        int shield = 0;       ///< shield items
        int freeze = 0;       ///< freeze items
        int coin = 0;         ///< coins
    };
    /// The ladder, by day.
    static constexpr std::array<Reward, 7> rewards{{{0, 0, 0, 0, 100},
                                                    {0, 2, 0, 0, 0},
                                                    {0, 0, 1, 1, 0},
                                                    {0, 1, 1, 0, 200},
                                                    {0, 0, 2, 0, 300},
                                                    {1, 0, 2, 0, 300},
                                                    {2, 0, 2, 0, 500}}};

    /// The window.
    eng::Ref<Popup> popup;
    /// Collects the day's reward.
    eng::Ref<eng::GameObject> collectButton;
    /// The next day's reward for a rewarded video.
    eng::Ref<eng::GameObject> freeCollectButton;
    /// The seven days, in order.
    std::vector<eng::Ref<DailyRewardItemController>> items;
    /// The video reward of this popup was taken.
    bool isFreeBought = false;

    DailyRewardController();
    /// Shows the collect button and marks the current day.
    void start() override;

    /// Marks day `dayID` and shows every other day's label.
    void UpdateUI(int dayID);
    /// Handler "CollectButton": the day's reward, when not collected yet, then the offer of the next
    /// one for a video.
    void CollectButton();
    /// Handler "FreeCollectButton": a rewarded video for the next day's reward, then the popup closes.
    void FreeCollectButton();

    /// Whether a reward is left and today's was not collected.
    static bool isAvailable();
    /// Opens the popup when isAvailable.
    static void checkDailyReward();
    /// Opens the popup on the top canvas; null when it could not be made.
    static DailyRewardController* ShowDailyReward();
    /// Grants the day `index`'s reward (nothing for a day outside the ladder) in one commit, then
    /// refreshes the coin counters; false when the store refused.
    static bool applyReward(int index);
    /// Adds each positive amount to its stock and the coins to the balance, in one commit; false
    /// when the store refused.
    static bool applyReward(int health, int superdamage, int shield, int freeze, int coin);
};

}  // namespace game
