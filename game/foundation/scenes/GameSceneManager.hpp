#pragma once
// Every switch between screens: frees memory, puts the time scale back to 1, loads the scene.
#include <string_view>

namespace game {

class GameSceneManager {
public:
    /// Drops unused resources and sets the time scale to 1.
    static void freeMemory();
    /// The start screen.
    static void startMenu();
    /// The endless match.
    static void playingScene();
    /// Two players on one device.
    static void twoPlayer();
    /// The try-out of a weapon and a character (stored before the clean-up).
    static void trialScene(int weaponID, int armorID);
    /// The scene of the level chosen on the stage map; logs and stays when none was chosen.
    static void LevelPlaying();
    /// The spin screen.
    static void spin();
    /// The online screen.
    static void onlinePlay();
    /// Reloads the active scene by its build index, without the clean-up: the time scale stays.
    static void resetCurrentScene();

    static constexpr std::string_view startScene = "StartScene";
    static constexpr std::string_view playingSceneName = "PlayingScene";
    static constexpr std::string_view twoPlayerScene = "TwoPlayer";
    static constexpr std::string_view trialSceneName = "WeaponTrial";
    static constexpr std::string_view spinScene = "Spin Reward";
    static constexpr std::string_view onlineScene = "OnlinePlay";

private:
    friend class SceneManager;
    /// The clean-up, then the load; an unknown name logs and stays.
    static void switchTo(std::string_view scene);
};

}  // namespace game
