/*
 * Numbers a page's slots and switches its content on and off as the page moves across the screen.
 * Pages start hidden and share the static Updating; the page that holds the centred level sets it
 * after a short wait, just before it turns the carousel, and from then on update() compares each
 * page's edges with the screen's.
 */
#include "game/modes/level/SelectStageButtonPackageController.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "game/modes/level/GameMap_LevelPanelController.hpp"
#include "game/modes/level/LevelList.hpp"

namespace game {

void SelectStageButtonPackageController::awake() {
    Updating = false;
    if (eng::RectTransform* rect = gameObject().rectTransform())
        rect->setSizeDelta({kPageWidth, rect->sizeDelta().y});
    const eng::CameraView view = eng::Camera::mainView();
    // The screen's edges are taken in world units once, so update() can compare them directly with
    // the clamps' positions.
    ScreenClampLeft_ = view.screenToWorld({0, 0}, 10).x;
    ScreenClampRight_ = view.screenToWorld({static_cast<float>(eng::Screen::width()), 0}, 10).x;
    const int centred = LevelList::NextPlayingLevel();
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        SelectStageButtonUpdater* slot = Buttons[i].get();
        if (!slot) continue;
        // An empty entry still uses up its number: with StartButtonID 10, Buttons[3] is level 13
        // whether or not Buttons[2] is set.
        slot->LevelID = StartButtonID + i;
        if (slot->LevelID != centred) continue;
        GameMap_LevelPanelController* map = gameObject().inAncestors<GameMap_LevelPanelController>();
        eng::Ref<ScrollRectButtonController> carousel = map ? map->ButtonController : nullptr;
        const int page = gameObject().siblingIndex();
        // Page and carousel are parameters, not captures: a coroutine keeps its parameters in its
        // own frame, while captures would die with the temporary lambda at the first wait.
        startRoutine([](eng::Ref<ScrollRectButtonController> carousel, int page) -> eng::Routine {
            co_await eng::wait::frames(kSettleFrames);
            Updating = true;
            if (carousel) carousel->setMidChild(page, 0);
        }(carousel, page));
    }
    if (Content) Content->setActive(false);
}

void SelectStageButtonPackageController::update() {
    if (!Updating || !Content || !LeftClamp || !RightClamp) return;
    // Two ranges overlap unless one ends before the other begins. With the screen from -5 to 5, a
    // page from 4 to 18 is shown and one from 6 to 20 is not; touching edges count as overlap.
    const bool onScreen =
        !(ScreenClampRight_ < LeftClamp->position().x || ScreenClampLeft_ > RightClamp->position().x);
    if (Content->activeSelf() != onScreen) Content->setActive(onScreen);
}

}  // namespace game
