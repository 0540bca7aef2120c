#pragma once
// Lets the player start the archer's skill body. The archer adds it when it starts; the skill cycle itself comes with the skill
// panel.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanArcherController;

class StickmanControllableSkillController : public eng::Cloneable<StickmanControllableSkillController> {
public:
    /// The archer whose skill this controls.
    eng::Ref<StickmanArcherController> Archer;
};

}  // namespace game
