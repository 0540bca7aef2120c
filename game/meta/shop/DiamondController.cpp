/*
 * Shows the diamond balance, either written at once or counted up by a helper component added at
 * start. The not-enough shake runs in two stages: a routine waits a frame, then a tween throws the
 * counter around its resting place. `shaking_` tells whether there is a place to restore, and
 * `shakeSerial_` which shake may restore it. The shop shortcuts open the window at a given tab.
 */
#include "game/meta/shop/DiamondController.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/util/FuncGO.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

DiamondController::DiamondController() {
    static const bool registered = [] {
        eng::Handlers::add("showShopCoin", &DiamondController::showShopCoin);
        eng::Handlers::add("showWeapons", &DiamondController::showWeapons);
        return true;
    }();
    (void)registered;
}

eng::Text* DiamondController::display() {
    if (!textNumber) {
        auto texts = gameObject().selfOrDescendants<eng::Text>(true);
        if (!texts.empty()) textNumber = eng::Ref<eng::Text>(texts.front());
    }
    return textNumber.get();
}

void DiamondController::writeBalance() {
    if (eng::Text* t = display()) t->setText(std::to_string(GamePref::getDiamond()));
}

void DiamondController::start() {
    writeBalance();
    // Until this has run, updateUI has no count-up and does nothing.
    if (eng::Text* t = display()) valueCount = t->gameObject().add<TextValueCountTo>();
}

void DiamondController::onEnable() {
    // Before the start there is nothing to do here, as start writes the balance itself.
    if (started()) writeBalance();
}

void DiamondController::updateUI(float delay, float duration) {
    if (valueCount) valueCount->newValueTo(GamePref::getDiamond(), duration, delay);
}

void DiamondController::UpdateUIAll(float delay, float duration) {
    for (DiamondController* d : eng::findAll<DiamondController>()) d->updateUI(delay, duration);
}

void DiamondController::NotEnoughDiamond() {
    // A shake cut short puts the counter back at once, before the next one takes its own starting
    // place a frame later: overlapping shakes all end where the counter stood.
    restoreBase();
    // Ends the running tween, while stopAllRoutines drops a shake still waiting for its frame, so
    // two calls in the same frame leave only the second.
    gameObject().destroyAll<TweenAction>();
    stopAllRoutines();
    // Raised after the old tween is destroyed. If that tween's end action comes late, it compares
    // 1 with 2, say, and leaves the new shake alone.
    const int serial = ++shakeSerial_;
    eng::Ref<DiamondController> self(this);
    startRoutine(FuncGO::JumpFrame(
        [self, serial] {
            if (!self) return;
            self->shakeBase_ = self->transform().localPosition();
            self->shaking_ = true;
            eng::Ref<eng::Transform> view(&self->transform());
            const eng::Vec3 base = self->shakeBase_;
            // The tween's value is ignored: it serves only as a clock. Each step is a fresh random
            // offset from the fixed base, not from the last position, so the counter can't drift.
            auto& tween = TweenAction::addTweenAction(
                self->gameObject(),
                [view, base](float) {
                    if (view)
                        view->setLocalPosition(
                            base + eng::Vec3(eng::Random::range(-shakeStrength, shakeStrength),
                                             eng::Random::range(-shakeStrength, shakeStrength), 0));
                },
                {0, 1}, shakeSeconds);
            tween.ignoreTimeScale(true);
            // Only this shake's own end restores: a later shake already took over the counter.
            tween.onDestroyAction = [self, serial] {
                if (self && self->shakeSerial_ == serial) self->restoreBase();
            };
        },
        1));
}

void DiamondController::restoreBase() {
    // Without a shake `shakeBase_` is unset or out of date, and restoring it would move a resting
    // counter.
    if (!shaking_) return;
    transform().setLocalPosition(shakeBase_);
    shaking_ = false;
}

void DiamondController::NotEnoughDiamondAll() {
    // Each counter keeps its own base and serial, so their shakes don't affect one another.
    for (DiamondController* d : eng::findAll<DiamondController>()) d->NotEnoughDiamond();
}

void DiamondController::showShopCoin() {
    openShop(ShopCoinController::coinsTab);
}
void DiamondController::showWeapons() {
    openShop(ShopCoinController::weaponsTab);
}

void DiamondController::openShop(int tab) {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin)) shop->show(tab);
}

}  // namespace game
