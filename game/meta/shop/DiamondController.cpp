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

void DiamondController::onEnable() { updateUI(0, 0); }

void DiamondController::updateUI(float, float) {
    if (text) text->setText(std::to_string(GamePref::getDiamond()));
}

void DiamondController::UpdateUIAll(float delay, float duration) {
    for (DiamondController* d : eng::findAll<DiamondController>()) d->updateUI(delay, duration);
}

void DiamondController::NotEnoughDiamond() {
    constexpr float seconds = 0.5f, amplitude = 8;
    // A shake cut short puts the counter back as it goes; the new one starts a frame later, from there.
    gameObject().destroyAll<TweenAction>();
    stopAllRoutines();
    eng::Ref<eng::GameObject> view(gameObject());
    startRoutine(FuncGO::JumpFrame(
        [view] {
            if (!view) return;
            const eng::Vec3 home = view->transform().localPosition();
            auto& shake = TweenAction::addTweenAction(
                *view,
                [view, home](float) {
                    if (view)
                        view->transform().setLocalPosition(
                            home + eng::Vec3{eng::Random::range(-amplitude, amplitude),
                                             eng::Random::range(-amplitude, amplitude), 0});
                },
                {0, 1}, seconds);
            shake.ignoreTimeScale(true);
            shake.onDestroyAction = [view, home] {
                if (view) view->transform().setLocalPosition(home);
            };
        },
        1));
}

void DiamondController::NotEnoughDiamondAll() {
    for (DiamondController* d : eng::findAll<DiamondController>()) d->NotEnoughDiamond();
}

void DiamondController::showShopCoin() {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin)) shop->show(ShopCoinController::coinsTab);
}

void DiamondController::showWeapons() {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin))
        shop->show(ShopCoinController::weaponsTab);
}

}  // namespace game
