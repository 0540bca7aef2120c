#pragma once
// The endless match's controller, as far as the bots read it: whether a match is in progress.
#include "engine/core/Component.hpp"

namespace game {

class PlayingSceneController : public eng::Cloneable<PlayingSceneController> {
public:
    /// A match is in progress: the endless scene's enemies shoot only while it is set.
    static inline bool playing = false;
};

}  // namespace game
