#include "game/foundation/debug/FPSController.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

namespace {
/// Real seconds below which a frame's rate is not shown.
constexpr float kShortestFrame = 1e-6f;
}  // namespace

void FPSController::awake() {
    if (!GamePref::isTest) {
        eng::destroy(this);
        return;
    }
    startRoutine(keepOnTop());
}

void FPSController::update() {
    float delta = eng::Time::unscaledDeltaTime();
    // A frame without real time passing (or too little to measure) has no rate: the last one stays.
    if (!text || !(delta >= kShortestFrame)) return;
    text->setText("FPS:" + std::to_string(std::lround(1 / delta)));
}

eng::Routine FPSController::keepOnTop() {
    for (;;) {
        co_await eng::wait::realSeconds(1);
        gameObject().setAsLastSibling();
    }
}

}  // namespace game
