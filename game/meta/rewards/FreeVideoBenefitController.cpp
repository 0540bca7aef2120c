/*
 * Offers up to three rewarded videos a day, each with its own bonus, keeping the date and the
 * count of steps taken in preferences. isAvailable must run before count is relied on, because it
 * is what resets a past day's count. A button leads to watchFor, which checks the step, plays the
 * video and calls pay; pay checks again and stores the bonus and the new count together. The popup
 * then shows the next panel or hides, while a step that is out of date goes to showCurrentStep.
 */
#include "game/meta/rewards/FreeVideoBenefitController.hpp"

#include <string>

#include "engine/core/Handlers.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/Objects.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/save/GameStringPreference.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/DiamondController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

GameStringPreference dayPref() {
    return {std::string(FreeVideoBenefitController::FreeVideoBenefitKey), ""};
}
GameIntegerPreference countPref() {
    return {std::string(FreeVideoBenefitController::FreeVideoBenefitKey) + "Count", 0};
}

void writeAll(const std::vector<eng::Ref<eng::Text>>& texts, int amount) {
    for (const auto& t : texts)
        if (t) t->setText("+" + std::to_string(amount));
}

}  // namespace

FreeVideoBenefitController::FreeVideoBenefitController() {
    static const bool registered = [] {
        eng::Handlers::add("Button1Clicked", &FreeVideoBenefitController::Button1Clicked);
        eng::Handlers::add("Button2Clicked", &FreeVideoBenefitController::Button2Clicked);
        eng::Handlers::add("Button3Clicked", &FreeVideoBenefitController::Button3Clicked);
        return true;
    }();
    (void)registered;
}

void FreeVideoBenefitController::start() {
    // The labels read the same fields that pay adds from, so text and payment agree.
    writeAll(Coin1Text, bonusCoin1);
    writeAll(Diamond2Text, bonusDiamond2);
    writeAll(Coin3Text, bonusCoin3);
}

void FreeVideoBenefitController::onDisable() {
    eng::destroy(gameObject());
}

bool FreeVideoBenefitController::isAvailable() {
    const std::string today = eng::LocalClock::today();
    if (dayPref().getValue() != today) {
        // The day and its count start over together.
        eng::PreferenceStore::Transaction newDay(eng::store());
        // When no transaction can be had, the old date and count stay, and the old count decides
        // the result below.
        if (newDay.active()) {
            countPref().setValue(0);
            dayPref().setValue(today);
            newDay.commit();
        }
    }
    return count() < steps;
}

int FreeVideoBenefitController::count() {
    return countPref().getValue();
}

FreeVideoBenefitController* FreeVideoBenefitController::ShowNotification() {
    // count does not look at the date, so isAvailable has to have run today for this to be today's
    // step.
    const int step = count();
    FreeVideoBenefitController* ladder =
        UniGOFunc::InstantiatePopupAdsSize<FreeVideoBenefitController>(resourceName);
    if (ladder) ladder->SetView(step);
    return ladder;
}

void FreeVideoBenefitController::SetView(int index) {
    if (Content1) Content1->setActive(index == 0);
    if (Content2) Content2->setActive(index == 1);
    // Taking everything but 0 and 1 keeps a panel showing even for a count of 3.
    if (Content3) Content3->setActive(index != 0 && index != 1);
}

void FreeVideoBenefitController::Button1Clicked() {
    watchFor(0);
}
void FreeVideoBenefitController::Button2Clicked() {
    watchFor(1);
}
void FreeVideoBenefitController::Button3Clicked() {
    watchFor(2);
}

// isAvailable comes first since it may reset the count. If the video of step 1 ran across
// midnight, the count is 0 again, differs from 1, and nothing is paid.
bool FreeVideoBenefitController::pay(int step) const {
    // A new day may have begun while the popup was up, or another copy of it paid this step already.
    if (!isAvailable() || count() != step) return false;
    eng::PreferenceStore::Transaction reward(eng::store());
    if (!reward.active()) return false;
    if (step == 1)
        GamePref::addDiamond(bonusDiamond2);
    else
        GamePref::addCoin(step == 0 ? bonusCoin1 : bonusCoin3);
    // Stored with the bonus, so a second call for the same step finds the count one higher and is
    // turned away.
    countPref().setValue(step + 1);
    return reward.commit();
}

void FreeVideoBenefitController::showCurrentStep() {
    if (!isAvailable()) {
        if (Popup) Popup->hide();
        return;
    }
    SetView(count());
}

void FreeVideoBenefitController::watchFor(int step) {
    if (!isAvailable() || count() != step) {
        showCurrentStep();
        return;
    }
    eng::Ref<FreeVideoBenefitController> self(this);
    GlobalFunction::itemVideoRewardAds({}, [self, step](bool watched) {
        // A popup closed meanwhile pays nothing.
        if (!watched || !self) return;
        if (!self->pay(step)) {
            // After a day change the count is 0 and the first panel shows; after a refused store
            // the count is unchanged and the same panel stays.
            self->showCurrentStep();
            return;
        }
        if (step == 1)
            DiamondController::UpdateUIAll(0, 0.6f);
        else
            CoinViewController::UpdateUIAll(0, 0.6f);
        if (step + 1 < steps)
            self->SetView(step + 1);
        else if (self->Popup)
            self->Popup->hide();
    });
}

}  // namespace game
