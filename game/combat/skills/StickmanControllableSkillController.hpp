#pragma once
// The skill body's cycle: once reloaded, the fighter wears its skin's skill body (with its own
// weapon); its next shot is made with it, and right after that shot the fighter's own body comes
// back and the reload starts again.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanArcherController;

class StickmanControllableSkillController : public eng::Cloneable<StickmanControllableSkillController> {
public:
    /// The shortest reload, whatever the skin says.
    static constexpr float kMinimumReload = 1;

    /// The archer whose skill this runs; the archer sets it when it adds the cycle.
    eng::Ref<StickmanArcherController> Archer;

    /// Puts the skill body on, while the fighter lives.
    void UseSpecialWeapon();
    /// After every shot: a shot made with the skill body brings the fighter's own body back.
    void OnArcherArrowShot();
    /// Whether the fighter still lives; a dead one's cycle removes itself.
    bool IsSkillable();

    void start() override;

private:
    void reload();
};

}  // namespace game
