#include "game/combat/effects/CoinTakeController.hpp"

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace game {

void CoinTakeController::start() {
    if (eng::GameObject* number = gameObject().child("number"))
        if (auto* text = number->get<eng::Text>()) text->setText(std::to_string(cost));
    GamePref::addCoin(cost);
    // The endless match pays out what it collected at its end; other screens have no such purse.
    if (PlayingSceneController* match = PlayingSceneController::i.get()) match->collectedCoin += cost;

    transform().setLocalScale({0, 0});
    eng::Tweens::scaleTo(gameObject(), {1, 1}, kGrowSeconds);
    if (CoinViewController* counter = eng::findFirst<CoinViewController>()) {
        // The counter's own picture is its pill; the coin icon is the first one inside it.
        std::vector<eng::Image*> images = counter->gameObject().descendants<eng::Image>();
        if (!images.empty())
            eng::Tweens::moveTo(gameObject(), images.front()->transform().position().xy(), kFlySeconds)
                .delay(kFlyDelay);
        counter->updateUI(0, 0.6f);
    }
    eng::destroy(gameObject(), kLifeSeconds);
}

}  // namespace game
