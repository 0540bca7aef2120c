#include "game/meta/offers/StartScreenNotificationChecker.hpp"

#include "engine/core/Time.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/offers/StartScreenNotificationController.hpp"

namespace game {

void StartScreenNotificationChecker::start() {
    const auto now = static_cast<float>(eng::Time::realtimeSinceStartup());
    // Coming back from a short match does not bring another offer straight away.
    if (now - StartSceneController::lastNotificationTime <= notificationInterval) return;
    StartScreenNotificationController::ShowNotification();
    StartSceneController::lastNotificationTime = now;
}

}  // namespace game
