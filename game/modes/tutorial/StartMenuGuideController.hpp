#pragma once
// The start screen's first-launch guide: until the player has touched the play button once, a
// pointer shows it; the touch is remembered in the store and the guide never shows again.
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "game/modes/tutorial/PlayButtonGuideController.hpp"

namespace game {

class StartMenuGuideController : public eng::Cloneable<StartMenuGuideController> {
public:
    /// The play-button step, a child of the guide.
    eng::Ref<PlayButtonGuideController> playButtonGuide;

    /// Runs the guide: gone at once when it was done before, else the play-button step until touched.
    void start() override;
    /// Shows the play-button step alone; its completion stores the flag, then calls `onComplete`.
    void startPlayButtonGuide(std::function<void()> onComplete);
    /// Deactivates every sibling of the transform, then activates it.
    static void SingleActive(eng::Transform& transform);

private:
    eng::Routine guide();
};

}  // namespace game
