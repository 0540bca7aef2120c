#include "content/scenes/SceneList.hpp"

#include <string>

#include "content/scenes/DuelArena.hpp"
#include "content/scenes/HelloScreen.hpp"
#include "content/scenes/LevelPlayingScene.hpp"
#include "content/scenes/PlaceholderScreen.hpp"
#include "content/scenes/PlayingScene.hpp"
#include "content/scenes/StartScene.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Scenes.hpp"

namespace content {

void registerScenes() {
    eng::Scenes::add("HelloScreen", 0, buildHelloScreen);
    eng::Scenes::add("StartScene", 1, buildStartScene);
    eng::Scenes::add(kDuelArena, kDuelArenaIndex, buildDuelArena);
    eng::Scenes::add("PlayingScene", 2, buildPlayingScene);
    eng::Scenes::add("LevelPlaying", 5, buildLevelPlaying);
    eng::Scenes::add("LevelPlaying2", 6, buildLevelPlaying2);
    eng::Scenes::add("LevelPlaying3", 7, buildLevelPlaying3);
    // Screens still to come show their title and lead back, so that every switch lands somewhere.
    struct Shell {
        const char* name;
        const char* title;
        int index;
    };
    const Shell shells[] = {{"WeaponTrial", "TRY-OUT", 3},
                            {"TwoPlayer", "TWO PLAYERS", 4},
                            {"Spin Reward", "SPIN", 8},
                            {"OnlinePlay", "ONLINE", 9}};
    for (const Shell& s : shells) {
        std::string title = s.title;
        eng::Scenes::add(s.name, s.index, [title](eng::Scene&) { buildPlaceholderScreen(title); });
    }
}

}  // namespace content
