/*
 * Tests the build flag first, so other builds skip the key query.
 */
#include "game/foundation/debug/TestKeys.hpp"

#include "game/foundation/save/GamePref.hpp"

namespace game {

bool TestKeys::down(eng::Key key) {
    return GamePref::isTest && eng::Input::keyDown(key);
}

}  // namespace game
