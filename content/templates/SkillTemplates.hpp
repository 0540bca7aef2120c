#pragma once
// The character skills' pieces: the effects the four skill kinds create (the bullet, the laser beam,
// the web's thread and the web itself) and the skill parts the animated-skill skins carry.
#include <memory>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/GameObject.hpp"

namespace content {

/// The animated skills, one per skin that has one.
enum class SkillPart { giftSack, gun, webShooter, reactor };

/// Adds the skill part to a skin template: the piece that shows while the skill plays and carries
/// the skill kind at the point its attack leaves.
void addSkillPart(eng::GameObject& skin, SkillPart part);

/// Registers the effect templates ("BulletShot", "Laser", "SpiderSilk", "SpiderWeb").
void registerSkillTemplates();

}  // namespace content
