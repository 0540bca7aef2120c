/*
 * Waits for the layout to settle, then leaves at once if the stored flag is set, or else shows the
 * play-button step and polls until it completes. The step's event stores the flag first and then
 * calls the routine's callback, after which the routine switches the guide off.
 */
#include "game/modes/tutorial/StartMenuGuideController.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/modes/tutorial/GuidePref.hpp"

namespace game {

void StartMenuGuideController::start() {
    startRoutine(guide());
}

eng::Routine StartMenuGuideController::guide() {
    // The screen lays itself out first, so the pointer lands on the button where it finally stands.
    co_await eng::wait::endOfFrame();
    co_await eng::wait::nextFrame();
    if (GuidePref::isStartGuided.getValue()) {
        gameObject().setActive(false);
        co_return;
    }
    // The listener holds its own share of the flag, so a late touch still writes to live memory if
    // the routine is gone.
    auto done = std::make_shared<bool>(false);
    startPlayButtonGuide([done] { *done = true; });
    bool* raised = done.get();
    while (!*raised) co_await eng::wait::seconds(0.1f);
    co_await eng::wait::nextFrame();
    gameObject().setActive(false);
}

void StartMenuGuideController::startPlayButtonGuide(std::function<void()> onComplete) {
    PlayButtonGuideController* step = playButtonGuide.get();
    if (!step) {
        eng::log::error("start guide: no play-button step");
        return;
    }
    step->onGuideCompleted.removeAllListeners();
    step->onGuideCompleted.addListener(*this, [onComplete = std::move(onComplete)] {
        GuidePref::isStartGuided.setValue(true);
        if (onComplete) onComplete();
        eng::log::info("Completed start guide");
    });
    SingleActive(step->transform());
}

void StartMenuGuideController::SingleActive(eng::Transform& transform) {
    eng::GameObject& self = transform.gameObject();
    // Siblings go off before the target comes on, so their onDisable work is over before its
    // onEnable starts. An object without a parent is simply activated.
    if (eng::GameObject* parent = self.parent())
        for (const auto& sibling : parent->children())
            if (sibling.get() != &self) sibling->setActive(false);
    self.setActive(true);
}

}  // namespace game
