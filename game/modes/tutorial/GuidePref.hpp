#pragma once
// The lesson flags: which of the game's first-time lessons the player has finished. Each is stored
// as the integer 1 once done; only the replay button clears the match lessons, never the start one.
#include "game/foundation/save/GameBooleanPreference.hpp"

namespace game {

class GuidePref {
public:
    /// The start screen's pointer at the play button was touched.
    static inline const GameBooleanPreference isStartGuided{"StartGuideKey", false};
    /// The aiming lesson was finished.
    static inline const GameBooleanPreference isAimingGuided{"AimGuideKey", false};
    /// The bomb lesson was finished.
    static inline const GameBooleanPreference isBoomGuided{"BoomGuideKey", false};
    /// The item lesson was finished.
    static inline const GameBooleanPreference isItemGuided{"AimItemKey", false};

    /// Clears the three match lessons' flags together; false (nothing changed) when the store refused.
    static bool resetGuide();
};

}  // namespace game
