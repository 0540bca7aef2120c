#pragma once
// The animated skill's cycle: reload, wait until the fighter stands idle and unfrozen facing a
// living rival, use the skill, reload again. Every fighter whose skin brings a skill clip runs it,
// player or bot.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanArcherController;

class StickmanSkillController : public eng::Cloneable<StickmanSkillController> {
public:
    /// The archer whose skill this runs; the archer sets it when it adds the cycle.
    eng::Ref<StickmanArcherController> Archer;
    /// Raised whenever a reload begins.
    eng::Event<> OnSkillReload;

    void start() override;

private:
    eng::Routine cycle();
    /// The archer can act and has a living rival (or has died, which ends the wait too).
    bool chance() const;
};

}  // namespace game
