#pragma once
// The try-out match's switch parameters: which weapon and character the next try-out uses.

namespace game {

class TrialSceneController {
public:
    /// Index of the weapon to try, set by the scene switch before the try-out loads.
    static inline int weaponID = 0;
    /// Index of the character to try, set by the scene switch before the try-out loads.
    static inline int armorID = 0;
};

}  // namespace game
