// Each test starts with the start screen's process-wide offer and online-button state as a fresh
// process has it, except that the offer rotation waits: a test that loads the start screen gets the
// screen, not the visit's offer on top of it. Tests of the rotation put lastNotificationTime back to
// what a process starts with.
#include <gtest/gtest.h>

#include <limits>

#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/offers/OnlineButtonCameraController.hpp"
#include "game/meta/offers/StartScreenNotificationController.hpp"

namespace {

class QuietStartScreen : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        game::StartSceneController::lastNotificationTime = std::numeric_limits<float>::infinity();
        game::StartScreenNotificationController::count = -1;
        game::OnlineButtonCameraController::count = 0;
        game::OnlineButtonCameraController::camera = nullptr;
    }
};

const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new QuietStartScreen);
    return true;
}();

}  // namespace
