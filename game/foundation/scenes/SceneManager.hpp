#pragma once
// The older twin of GameSceneManager; its level switch loads the fixed scene "LevelPlaying".
// Nothing in the game calls it: every switch goes through GameSceneManager.

namespace game {

class SceneManager {
public:
    /// Drops unused resources and sets the time scale to 1.
    static void freeMemory();
    static void startMenu();
    static void playingScene();
    static void twoPlayer();
    /// The try-out of a weapon and a character (stored before the clean-up).
    static void trialScene(int weaponID, int armorID);
    /// The fixed level scene, whatever level was chosen.
    static void LevelPlaying();
    static void spin();
    static void onlinePlay();
    /// Reloads the active scene without the clean-up.
    static void resetCurrentScene();
};

}  // namespace game
