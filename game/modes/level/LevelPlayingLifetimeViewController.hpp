#pragma once
// The level's kill counter: kills so far over the enemies before the boss ("3/8").
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class LevelPlayingLifetimeViewController : public eng::Cloneable<LevelPlayingLifetimeViewController> {
public:
    /// The counter's text.
    eng::Ref<eng::Text> text;

    /// Shows the running match's kills over the level's enemy count.
    void UpdateView();

    void start() override;
};

}  // namespace game
