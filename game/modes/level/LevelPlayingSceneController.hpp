#pragma once
// The level match's switch parameter: the level chosen before the switch to its scene.
#include <optional>
#include <string>

namespace game {

class LevelPlayingSceneController {
public:
    /// What the scene switch needs to know of a level.
    struct LevelInfo {
        /// The scene that plays the level.
        std::string SceneName;
    };
    /// The level chosen on the stage map; none until a stage is picked.
    static inline std::optional<LevelInfo> Level;
};

}  // namespace game
