#pragma once
// The web: a thread flies to the first fighter on the line of fire and wraps it in a web that
// holds it frozen for a few seconds; an obstacle in the way catches the thread instead.
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/skills/SkillKindController.hpp"

namespace game {

class StickmanArcherCharacter;

class SpidermanSkillController : public eng::Cloneable<SpidermanSkillController, SkillKindController> {
public:
    /// Game seconds a web holds its fighter.
    static constexpr float kWebSeconds = 3;
    /// Game seconds a thread stays after it arrived.
    static constexpr float kSilkAfterSeconds = 0.5f;

    /// The thread (carrying a `SpiderSilkController`).
    eng::Ref<eng::GameObject> SpiderSilkTemplate;
    /// The web's picture, placed over the fighter caught.
    eng::Ref<eng::GameObject> SpiderWebTemplate;
    /// Played when the web catches a fighter.
    std::shared_ptr<const eng::AudioClip> WebSoundClip;

    void ApplySkill() override;

private:
    /// The thread arrived at `target`: the web holds it.
    void catchFighter(StickmanArcherCharacter& target);
};

}  // namespace game
