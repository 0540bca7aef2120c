/*
 * Counts occasions in the preference store and, once enough have passed, instantiates the popup
 * template under the canvas; the popup's choices then come back by handler name to the instance
 * methods. The static methods need no instance, as they share their state through two stored keys:
 * a counter and a marker. Rating and declining write the same marker, so after either one neither
 * the popup nor the reward comes again.
 */
#include "game/services/share/RateMeController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/save/StoreWrite.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

RateMeController::RateMeController() {
    // The function-local static makes the registration run once, at the first construction,
    // however many popups are created later.
    static const bool registered = [] {
        eng::Handlers::add("rate", &RateMeController::rate);
        eng::Handlers::add("later", &RateMeController::later);
        eng::Handlers::add("never", &RateMeController::never);
        return true;
    }();
    (void)registered;
}

void RateMeController::awake() {
    if (!popup) popup = gameObject().get<Popup>();
}

void RateMeController::start() {
    if (Description)
        Description->setText(eng::TextFormat::composite(GameLanguage::getText("RateMeDescription"),
                                                        {std::int64_t{coinForRate}}));
}

bool RateMeController::showRateMe() {
    if (isRated()) return false;
    // With a clamp of 4, the first four asks raise the count from 0 to 4 and return false; the
    // fifth finds 4, sets it back to 0 and goes on to the popup.
    if (getRateMeCount() < rateMeClamp) {
        addRateMeCount(1);
        return false;
    }
    StoreWrite::setInt(rateMeCountKey, 0);
    eng::Canvas* canvas = UniGOFunc::uppderCanvas();
    eng::GameObject* source = eng::Resources::loadTemplate(resourceName);
    if (!canvas || !source) {
        eng::log::error("RateMeController: no canvas or no \"Rate Me\" template to show");
        return false;
    }
    eng::instantiate(*source, &canvas->gameObject());
    return true;
}

void RateMeController::rate() {
    // A second tap while the popup closes must not pay again.
    if (isRated()) return;
    // Rated and paid together: a crash or a refused write never pays twice or marks without paying.
    {
        eng::PreferenceStore::Transaction reward(eng::store());
        if (!reward.active()) return;
        setRated();
        GamePref::addCoin(coinForRate);
        // The store page, the hiding and the coin display all wait for the commit, so a refused
        // one leaves the popup open.
        if (!reward.commit()) return;
    }
    GlobalFunction::rateButton();
    if (popup) popup->hide();
    CoinViewController::UpdateUIAll(0, 0.6f);
}

void RateMeController::later() {
    if (popup) popup->hide();
}

void RateMeController::never() {
    setRated();
    if (popup) popup->hide();
}

void RateMeController::setRated() {
    StoreWrite::setString(rateMeKey, "rated");
}
bool RateMeController::isRated() {
    // Only the key's presence counts; the stored text is never read.
    return eng::store().hasKey(rateMeKey);
}
int RateMeController::getRateMeCount() {
    return eng::store().getInt(rateMeCountKey, 0);
}
void RateMeController::addRateMeCount(int add) {
    StoreWrite::setInt(rateMeCountKey, getRateMeCount() + add);
}

}  // namespace game
