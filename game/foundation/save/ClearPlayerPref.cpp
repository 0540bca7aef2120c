#include "game/foundation/save/ClearPlayerPref.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

void ClearPlayerPref::awake() {
    static const bool registered = (eng::Handlers::add("clearPlayerPref", &ClearPlayerPref::clearPlayerPref), true);
    (void)registered;
}

void ClearPlayerPref::clearPlayerPref() {
    if (!GamePref::isTest) {
        eng::log::error("ClearPlayerPref: the data wipe works only in test builds");
        return;
    }
    eng::store().deleteAll();
    eng::Scenes::load(eng::Scenes::activeSceneIndex());
    eng::App::quit();
}

}  // namespace game
