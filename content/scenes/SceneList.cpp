/*
 * Fills the engine's scene table by handing a name, a build index and a builder function to
 * `eng::Scenes::add` for each scene. Nothing is built here: the builders are passed as functions.
 */
#include "content/scenes/SceneList.hpp"

#include <string>

#include "content/scenes/CarouselDemo.hpp"
#include "content/scenes/DuelArena.hpp"
#include "content/scenes/HelloScreen.hpp"
#include "content/scenes/LevelPlayingScene.hpp"
#include "content/scenes/PlaceholderScreen.hpp"
#include "content/scenes/PlayingScene.hpp"
#include "content/scenes/StartScene.hpp"
#include "content/scenes/TwoPlayerScene.hpp"
#include "content/scenes/WeaponTrialScene.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Scenes.hpp"

namespace content {

void registerScenes() {
    eng::Scenes::add("HelloScreen", 0, buildHelloScreen);
    eng::Scenes::add("StartScene", 1, buildStartScene);
    // The two demo scenes take both name and index from constants, while the other entries write
    // theirs out, from 0 to 9 without a gap. A new index has to be checked against those constants
    // too.
    eng::Scenes::add(kDuelArena, kDuelArenaIndex, buildDuelArena);
    eng::Scenes::add(kCarouselDemo, kCarouselDemoIndex, buildCarouselDemo);
    eng::Scenes::add("PlayingScene", 2, buildPlayingScene);
    eng::Scenes::add("WeaponTrial", 3, buildWeaponTrial);
    eng::Scenes::add("TwoPlayer", 4, buildTwoPlayer);
    eng::Scenes::add("LevelPlaying", 5, buildLevelPlaying);
    eng::Scenes::add("LevelPlaying2", 6, buildLevelPlaying2);
    eng::Scenes::add("LevelPlaying3", 7, buildLevelPlaying3);
    // Screens still to come show their title and lead back, so that every switch lands somewhere.
    eng::Scenes::add("Spin Reward", 8, [](eng::Scene&) { buildPlaceholderScreen("SPIN"); });
    // The lambda fits the table's signature: it drops the scene argument and supplies the title
    // that `buildPlaceholderScreen` needs.
    eng::Scenes::add("OnlinePlay", 9, [](eng::Scene&) { buildPlaceholderScreen("ONLINE"); });
}

}  // namespace content
