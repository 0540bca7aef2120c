#pragma once
// Starts the archer's automatic skill when it is ready. The archer adds it when it starts; the skill cycle itself comes with the skill
// panel.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanArcherController;

class StickmanSkillController : public eng::Cloneable<StickmanSkillController> {
public:
    /// The archer whose skill this controls.
    eng::Ref<StickmanArcherController> Archer;
};

}  // namespace game
