/*
 * Clears the three match flags in one store transaction, so they change together or not at all; an
 * inactive transaction writes nothing.
 */
#include "game/modes/tutorial/GuidePref.hpp"

#include "engine/store/PreferenceStore.hpp"

namespace game {

bool GuidePref::resetGuide() {
    eng::PreferenceStore::Transaction reset(eng::store());
    if (!reset.active()) return false;
    for (const GameBooleanPreference* flag : {&isAimingGuided, &isBoomGuided, &isItemGuided})
        flag->setValue(false);
    return reset.commit();
}

}  // namespace game
