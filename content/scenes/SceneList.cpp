#include "content/scenes/SceneList.hpp"

#include <string>

#include "content/scenes/CarouselDemo.hpp"
#include "content/scenes/DuelArena.hpp"
#include "content/scenes/HelloScreen.hpp"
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
    eng::Scenes::add(kDuelArena, kDuelArenaIndex, buildDuelArena);
    eng::Scenes::add(kCarouselDemo, kCarouselDemoIndex, buildCarouselDemo);
    // Screens still to come show their title and lead back, so that every switch lands somewhere.
    struct Shell {
        const char* name;
        const char* title;
    };
    eng::Scenes::add("PlayingScene", 2, buildPlayingScene);
    eng::Scenes::add("WeaponTrial", 3, buildWeaponTrial);
    eng::Scenes::add("TwoPlayer", 4, buildTwoPlayer);
    const Shell shells[] = {{"LevelPlaying", "LEVEL"}, {"LevelPlaying2", "LEVEL"}, {"LevelPlaying3", "LEVEL"},
                            {"Spin Reward", "SPIN"},   {"OnlinePlay", "ONLINE"}};
    int index = 5;
    for (const Shell& s : shells) {
        std::string title = s.title;
        eng::Scenes::add(s.name, index++, [title](eng::Scene&) { buildPlaceholderScreen(title); });
    }
}

}  // namespace content
