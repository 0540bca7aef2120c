/*
 * Rewrites the settings the lessons depend on and then opens the endless match, where the cleared
 * flags make the lesson sequence run from aiming again.
 */
#include "game/modes/tutorial/GuideButton.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/tutorial/GuidePref.hpp"

namespace game {

GuideButton::GuideButton() {
    static const bool registered = [] {
        eng::Handlers::add("startGuide", &GuideButton::startGuide);
        return true;
    }();
    (void)registered;
}

void GuideButton::startGuide() {
    {
        // resetGuide opens its own transaction inside this one. The enclosing block ends the outer
        // one before the scene changes.
        eng::PreferenceStore::Transaction replay(eng::store());
        const bool written = replay.active() && GuidePref::resetGuide() &&
                             WeaponPref::weapons()[0].setActive() && GamePref::setLeftHand(true);
        if (!written || !replay.commit()) {
            eng::log::error("lessons: the replay could not be stored; staying on the start screen");
            return;
        }
    }
    GameSceneManager::playingScene();
}

}  // namespace game
