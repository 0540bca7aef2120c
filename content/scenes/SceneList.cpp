#include "content/scenes/SceneList.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Scenes.hpp"

namespace content {

void registerScenes() {
    // Every scene of the list exists from the start so that each switch lands somewhere; each
    // screen's own builder replaces its shell as the screen is made.
    const char* names[] = {"HelloScreen",  "StartScene",    "PlayingScene",  "WeaponTrial", "TwoPlayer",
                           "LevelPlaying", "LevelPlaying2", "LevelPlaying3", "Spin Reward", "OnlinePlay"};
    for (int i = 0; i < 10; ++i) eng::Scenes::add(names[i], i, [](eng::Scene&) {});
}

}  // namespace content
