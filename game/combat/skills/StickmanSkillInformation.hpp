#pragma once
// A character's skill as its skin template carries it: how long it reloads, when its effect lands
// and the clip it plays; a skin without a clip brings a skill body instead (the skin itself).
#include <memory>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Component.hpp"

namespace game {

class StickmanSkillInformation : public eng::Cloneable<StickmanSkillInformation> {
public:
    /// Seconds between skill uses.
    float SkillLoadingTime = 0;
    /// Seconds into the skill clip at which its effect lands.
    float SkillApplyTime = 0;
    /// The skill clip; none for a skill body.
    std::shared_ptr<const eng::AnimationClip> SkillClip;
};

}  // namespace game
