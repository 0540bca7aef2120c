#pragma once
// The characters' animated previews "… Animation Image": the character's own figure, copied from its
// fighter skin, idling in place and every few seconds playing the skill its skin brings into a match.
#include <span>
#include <string_view>

#include "content/sprites/ShopSkillPictures.hpp"

namespace content {

/// How the shop shows one character of the built-in catalogue.
struct CharacterLook {
    const char* templateName;  ///< its preview template
    const char* armorId;       ///< the character's ID: its skin is "Stickman_" + ID
    SkillLook skill;           ///< the skill it plays
};

/// Every built-in character, in catalogue order.
std::span<const CharacterLook> characterLooks();
/// The skill the shop shows for a character ID (None for an unknown one).
SkillLook skillOf(std::string_view armorId);

/// Registers the eleven preview templates.
void registerCharacterPreviewTemplates();

}  // namespace content
