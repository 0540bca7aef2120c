#pragma once
// The laser: a beam that follows both fighters for a moment and burns the first fighter on its
// line once; should another step into it, the beam is gone.
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/skills/SkillKindController.hpp"

namespace game {

class LazerController;
class StickmanArcherCharacter;

class IronmanSkillController : public eng::Cloneable<IronmanSkillController, SkillKindController> {
public:
    /// Game seconds the beam lasts.
    static constexpr float kBeamSeconds = 0.23f;

    /// The blow.
    float damage = 50;
    /// The push of the blow.
    float Force = 1000;
    /// The beam (carrying a `LazerController`).
    eng::Ref<eng::GameObject> LazerTemplate;

    void ApplySkill() override;

private:
    /// One beam: it follows the shooter and the rival it was aimed at, and burns the first fighter
    /// it meets.
    struct Beam {
        eng::Ref<IronmanSkillController> skill;
        eng::Ref<LazerController> laser;
        eng::Ref<StickmanArcherCharacter> rival;
        eng::Ref<StickmanArcherCharacter> burnt;
        void step();
    };
};

}  // namespace game
