#pragma once
// Dressing a live fighter in a character skin: the skin's body colours, its parts copied to the
// same places, its maximum health and its sounds.
#include <string>

namespace eng {
class GameObject;
}

namespace game {

class StickmanArcherCharacter;
class StickmanArcherController;
class StickmanSkillInformation;

class StickmanArmorUpdate {
public:
    /// Dresses `stickman` in the skin template `tmpl`, replacing any skill an earlier skin brought.
    static void UpdateStickmanArmor(const StickmanArcherCharacter& tmpl, StickmanArcherCharacter& stickman);
    /// Destroys every skin part below the fighter (inactive ones included).
    static void ClearStickmanArmor(StickmanArcherCharacter& stickman);
    /// The names from just below `parent` down to `node`, joined by "/"; empty for a direct child
    /// (which names `parent`'s counterpart itself in a lookup).
    static std::string GetObjectPath(const eng::GameObject& node, const eng::GameObject& parent);

private:
    /// The skin's skill: its clip as the archer's skill state, or the skin itself as the skill body.
    static void applySkill(const StickmanSkillInformation& skill, const eng::GameObject& skin,
                           StickmanArcherController& archer);
};

}  // namespace game
