#pragma once
// The daily free-video ladder offered from the start screen: a rewarded video pays 200 coins, the
// next one 20 diamonds, the third 500 coins; three steps a local day, counted from the day stored.
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/Popup.hpp"

namespace game {

class FreeVideoBenefitController : public eng::Cloneable<FreeVideoBenefitController> {
public:
    /// The template the popup is made from.
    static constexpr const char* resourceName = "Free Video Benefit";
    /// Preference key (text) of the local date the ladder last started over; the steps taken that day
    /// are stored under this key followed by "Count".
    static constexpr std::string_view FreeVideoBenefitKey = "FVBenefit";
    /// Steps a day.
    static constexpr int steps = 3;

    /// The labels of each step's amount.
    std::vector<eng::Ref<eng::Text>> Coin1Text, Diamond2Text, Coin3Text;
    /// The three steps' panels; one shows at a time.
    eng::Ref<eng::GameObject> Content1, Content2, Content3;
    /// The window.
    eng::Ref<game::Popup> Popup;
    /// What each step pays.
    int bonusCoin1 = 200;
    int bonusDiamond2 = 20;
    int bonusCoin3 = 500;

    FreeVideoBenefitController();
    /// Writes the amounts into their labels.
    void start() override;
    /// The popup is made again for each offer.
    void onDisable() override;

    /// Starts the ladder over on the first check of a new local date; whether a step is left today.
    static bool isAvailable();
    /// The steps taken today, as stored.
    static int count();
    /// Opens the popup inside the top canvas's banner-safe panel on the step the player is at.
    static FreeVideoBenefitController* ShowNotification();
    /// Shows the panel of step `index` (0, 1, and any other value the last).
    void SetView(int index);
    /// Handlers "Button1Clicked", "Button2Clicked", "Button3Clicked": the step's video; watched to
    /// the end, it pays the step and moves the ladder on.
    void Button1Clicked();
    void Button2Clicked();
    void Button3Clicked();

private:
    /// The video of step `step` (0-based), paid only while it is still the step the player is at.
    void watchFor(int step);
    /// The panel shown is out of date: shows the step the player is really at, or closes once the day's
    /// steps are all taken.
    void showCurrentStep();
    /// Pays step `step` and stores it as taken, in one commit; false when it is not the current step
    /// or the store refused.
    bool pay(int step) const;
};

}  // namespace game
