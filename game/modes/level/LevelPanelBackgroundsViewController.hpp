#pragma once
// The pictures behind the stage map, one per ten levels: the map opens on the one of the level it
// centres on and cross-fades to another as the pages turn.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/modes/level/LevelPanelBackgroundViewController.hpp"

namespace game {

class LevelPanelBackgroundsViewController : public eng::Cloneable<LevelPanelBackgroundsViewController> {
public:
    /// Levels that share one background.
    static constexpr int kLevelsPerBackground = 10;

    /// The backgrounds, in order.
    std::vector<eng::Ref<LevelPanelBackgroundViewController>> Backgrounds;

    LevelPanelBackgroundsViewController();

    /// Shows background `Index` (clamped into the set) at once and hides the others.
    void Init(int Index);
    /// Handler: cross-fades from the current background to background `Index` (clamped).
    void SetBackground(int Index);
    /// The background last asked for, clamped into the set.
    int currentIndex() const { return CurrentIndex_; }

    void awake() override;

private:
    int clamp(int index) const;

    int CurrentIndex_ = 0;
};

}  // namespace game
