/*
 * Dresses a live fighter by walking a skin template and carrying what it finds over to the
 * matching nodes of the fighter. Nodes are matched by slash-joined names, so a skin only takes
 * effect where its hierarchy is named like the fighter's, and nodes without a match are skipped.
 * Colours go first, then part copies, maximum health, sounds and the skill. Old parts are not
 * removed on the way, so a caller changing skins runs ClearStickmanArmor before
 * UpdateStickmanArmor.
 */
#include "game/combat/fighter/StickmanArmorUpdate.hpp"

#include <vector>

#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/fighter/ArmorUpdateRegister.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanColorChange.hpp"
#include "game/combat/skills/StickmanSkillInformation.hpp"

namespace game {

namespace {

/// The fighter's node at a skin path; the empty path names the fighter's root.
eng::GameObject* counterpart(eng::GameObject& root, const std::string& path) {
    return path.empty() ? &root : root.find(path);
}

}  // namespace

std::string StickmanArmorUpdate::GetObjectPath(const eng::GameObject& node, const eng::GameObject& parent) {
    // Collected from the node upwards and joined in reverse. For Body/Arm/Hand below the parent,
    // the node Arm yields Arm, Body and so "Body/Arm", while Body alone yields one name and so the
    // empty path.
    std::vector<const std::string*> names;
    for (const eng::GameObject* o = &node; o && o != &parent; o = o->parent()) names.push_back(&o->name());
    if (names.size() < 2) return {};
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + **it;
    return path;
}

void StickmanArmorUpdate::ClearStickmanArmor(StickmanArcherCharacter& stickman) {
    for (ArmorUpdateRegister* part : stickman.gameObject().descendants<ArmorUpdateRegister>(true))
        eng::destroy(part->gameObject());
}

void StickmanArmorUpdate::UpdateStickmanArmor(const StickmanArcherCharacter& tmpl, StickmanArcherCharacter& stickman) {
    const eng::GameObject& skin = tmpl.gameObject();
    eng::GameObject& fighter = stickman.gameObject();
    for (StickmanColorChange* colour : skin.descendants<StickmanColorChange>(true))
        if (eng::GameObject* node = counterpart(fighter, GetObjectPath(colour->gameObject(), skin)))
            colour->ApplyColor(*node);
    for (ArmorUpdateRegister* part : skin.descendants<ArmorUpdateRegister>(true)) {
        const eng::GameObject& source = part->gameObject();
        // A part inside another part comes along with the outer one.
        if (source.parent() != &skin && source.parent()->selfOrAncestors<ArmorUpdateRegister>()) continue;
        // The lookup uses the path of the part's parent, because the copy is attached below that
        // node.
        eng::GameObject* node = counterpart(fighter, GetObjectPath(*source.parent(), skin));
        if (!node) continue;
        // The copy gets the source's exact name, so lookups by name treat it like the part in the
        // skin.
        eng::instantiate(source, node).setName(source.name());
    }
    auto* from = skin.getInChildren<HealthController>(true);
    auto* to = fighter.getInChildren<HealthController>(true);
    if (from && to) to->setMaximumHealth(from->maximumHealth);
    // A skin without sounds of its own keeps the fighter's rather than silencing it.
    if (tmpl.beHitSound) stickman.beHitSound = tmpl.beHitSound;
    if (tmpl.dieSound) stickman.dieSound = tmpl.dieSound;
    // A skin replaces the skill an earlier skin brought.
    if (StickmanArcherController* archer = stickman.archer()) {
        // Both forms of skill are dropped even if the new skin has none, and applySkill relies on
        // this because it fills in only one of them.
        archer->SkillStickmanTemplate.clear();
        if (eng::Animation* anim = archer->anim(); anim && anim->has(archer->skillState)) anim->removeClip(archer->skillState);
        if (const auto* skill = skin.getInChildren<StickmanSkillInformation>(true))
            applySkill(*skill, skin, *archer);
    }
}

void StickmanArmorUpdate::applySkill(const StickmanSkillInformation& skill, const eng::GameObject& skin,
                                     StickmanArcherController& archer) {
    if (skill.SkillClip) {
        if (eng::Animation* anim = archer.anim()) anim->addClip(skill.SkillClip, archer.skillState);
    } else {
        // Without a clip the skin is itself the skill body, named as its resource is.
        std::string name = skin.name();
        // Seven is the length of "(Clone)". The loop removes repeated suffixes and the trim below
        // drops outer spaces, so "Hero (Clone)(Clone)" becomes "Hero"; a name with nothing left
        // gives an empty template name.
        for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
        const auto first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
        archer.SkillStickmanTemplate =
            first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    }
    archer.SkillLoadingTime = skill.SkillLoadingTime;
    archer.SkillApplyTime = skill.SkillApplyTime;
}

}  // namespace game
