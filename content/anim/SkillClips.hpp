#pragma once
// The clips of the animated skills: each turns the fighter to the rival with its skill part in the
// throwing hand (or its chest), and lands the effect at the skin's apply time.
#include <memory>

#include "engine/anim/AnimationClip.hpp"

namespace content {

/// Santa swings the gift sack over his head and hurls it.
std::shared_ptr<const eng::AnimationClip> santaSkillClip(float length, float apply);
/// The cowboy draws, aims and fires, the gun kicking up.
std::shared_ptr<const eng::AnimationClip> cowboySkillClip(float length, float apply);
/// The web hero flicks his wrist at the rival.
std::shared_ptr<const eng::AnimationClip> spidermanSkillClip(float length, float apply);
/// The iron suit throws its arms back and fires from the chest.
std::shared_ptr<const eng::AnimationClip> ironmanSkillClip(float length, float apply);

}  // namespace content
