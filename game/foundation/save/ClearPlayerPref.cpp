#include "game/foundation/save/ClearPlayerPref.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

ClearPlayerPref::ClearPlayerPref() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("clearPlayerPref", &ClearPlayerPref::clearPlayerPref);
        return true;
    }();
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
