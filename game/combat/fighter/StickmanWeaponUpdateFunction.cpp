/*
 * Gives a living fighter the body of another template without replacing the fighter object.
 * SetWeapon drives the swap: it copies the bones' pose, exchanges the weapon parts, replaces the
 * animation clips, takes over the shot timings and finally restarts the fitting animation. Source
 * nodes are matched to the fighter by their path of names from the character root. The clips come
 * before the restart, because the restart must play the new ones and must still see whether a bow
 * was being drawn.
 */
#include "game/combat/fighter/StickmanWeaponUpdateFunction.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/body/StickmanStartGenerator.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "game/combat/fighter/WeaponRegister.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"

namespace game {

namespace {

// Names are compared exactly, so a bone called anything else keeps the fighter's own pose.
constexpr std::array<const char*, 14> kBones = {
    "Pelvis_BBB",   "BackBone_BBB",   "Shoulder_BBB",   "Neck_HHH",       "Head_HHH",
    "Hand_HHHAND",  "L_Arm_HHHAND",   "R_Arm_HHHAND",   "L_Wrist_HHHAND", "R_Wrist_HHHAND",
    "L_Femoral_LLL", "R_Femoral_LLL", "L_Leg_LLL",      "R_Leg_LLL",
};

/// The states whose clips a swap carries over (the skill clip stays the fighter's own).
constexpr std::array<const char*, 8> kSwappedStates = {"Idle", "Bowing", "Pulling", "Shot",
                                                        "beHit", "WalkToWard", "WalkBackWard", "WalkStop"};

bool isBone(std::string_view name) {
    for (const char* b : kBones)
        if (name == b) return true;
    return false;
}

/// The slash path from `root` down to `node` ("" for the root itself).
std::string pathBelow(const eng::GameObject& root, const eng::GameObject& node) {
    // Each step up puts a name in front: from Hand in Body/Arm/Hand the path grows from "Hand" to
    // "Arm/Hand" to "Body/Arm/Hand". A direct child yields its own name here, unlike in
    // StickmanArmorUpdate::GetObjectPath.
    std::string path;
    for (const eng::GameObject* o = &node; o && o != &root; o = o->parent())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

/// The paths below `root` of every bone and of each bone's image node.
std::vector<std::string> bodyPaths(const eng::GameObject& root) {
    std::vector<std::string> paths;
    for (const eng::GameObject* o : root.allDescendants()) {
        if (!isBone(o->name())) continue;
        paths.push_back(pathBelow(root, *o));
        // The image node is posed separately from its bone, and listed only where the source has
        // one.
        if (o->child(StickmanStartGenerator::colliderName))
            paths.push_back(paths.back() + "/" + StickmanStartGenerator::colliderName);
    }
    return paths;
}

// Also finds an archer on an inactive object, and works on a const template.
const StickmanArcherController* archerOf(const StickmanArcherCharacter& character) {
    return character.gameObject().getInChildren<StickmanArcherController>(true);
}

}  // namespace

void StickmanWeaponUpdateFunction::SetWeapon(StickmanArcherCharacter& Archer, const StickmanArcherCharacter& Source) {
    StickmanArcherController* archer = Archer.archer();
    const StickmanArcherController* sourceArcher = archerOf(Source);
    if (!archer || !sourceArcher) {
        eng::log::error(fmt::format("body swap: {} or its source has no archer", Archer.describe()));
        return;
    }
    GameSceneManager::freeMemory();
    for (const std::string& path : bodyPaths(Source.gameObject())) SetTransformValue(Archer, Source, path);

    // The old anchors are only flagged and stay in place, while the registered weapon parts are
    // destroyed before the source's are copied in.
    for (WeaponGenerator* anchor : archer->gameObject().descendants<WeaponGenerator>(true)) anchor->Destroyed = true;
    for (WeaponRegister* r : archer->gameObject().descendants<WeaponRegister>(true)) eng::destroy(r->gameObject());
    const eng::GameObject& sourceRoot = Source.gameObject();
    for (const WeaponRegister* r : sourceArcher->gameObject().descendants<WeaponRegister>(true)) {
        const eng::GameObject* sourceParent = r->gameObject().parent();
        // The path is taken from the source's character root and looked up from the fighter's, so
        // both hierarchies need the same names down to the part's parent. A part without such a
        // node is logged and left out, and the others still follow.
        eng::GameObject* node = Archer.gameObject().find(pathBelow(sourceRoot, *sourceParent));
        if (!node) {
            eng::log::error(fmt::format("body swap: no node for {} on {}", r->gameObject().name(), Archer.describe()));
            continue;
        }
        eng::GameObject& copy = eng::instantiate(r->gameObject(), node);
        // Static bodies are not moved by gravity or forces, so the copied weapon stays where its
        // parent node carries it.
        for (eng::Rigidbody2D* body : copy.selfOrDescendants<eng::Rigidbody2D>(true))
            body->setBodyType(eng::BodyType::Static);
    }

    for (const char* state : kSwappedStates) ChangeClip(Archer, Source, state);
    // The default clip is set separately, so that it is the idle clip just brought in and not the
    // one removed.
    if (eng::Animation* anim = archer->anim())
        if (const eng::AnimationState* idle = anim->state(archer->idleState)) anim->setDefaultClip(idle->clip);
    archer->arrowLoadingTime = sourceArcher->arrowLoadingTime;
    archer->delayShot = sourceArcher->delayShot;
    if (eng::Animation* anim = archer->anim()) {
        anim->rewind();
        // ChangeClip has replayed the states that were enabled, so a draw in progress still shows
        // here and is continued with the new body; otherwise the fighter goes to idle.
        if (anim->isPlaying(archer->bowingState))
            archer->bowling();
        else
            archer->idle();
    }
}

void StickmanWeaponUpdateFunction::SetTransformValue(StickmanArcherCharacter& Archer,
                                                     const StickmanArcherCharacter& Source, std::string_view Path) {
    eng::GameObject* to = Archer.gameObject().find(Path);
    const eng::GameObject* from = Source.gameObject().find(Path);
    // A node missing on either side is skipped silently, as bodies may differ in their bones.
    if (!to || !from) return;
    to->transform().setLocalAngle(from->transform().localAngle());
    if (to->rectTransform() && from->rectTransform())
        to->rectTransform()->setAnchoredPosition(from->rectTransform()->anchoredPosition());
}

void StickmanWeaponUpdateFunction::ChangeClip(StickmanArcherCharacter& Archer, const StickmanArcherCharacter& Source,
                                              std::string_view clipName) {
    StickmanArcherController* archer = Archer.archer();
    const StickmanArcherController* sourceArcher = archerOf(Source);
    eng::Animation* anim = archer ? archer->anim() : nullptr;
    const eng::Animation* sourceAnim = sourceArcher ? sourceArcher->gameObject().get<eng::Animation>() : nullptr;
    const eng::AnimationState* from = sourceAnim ? sourceAnim->state(clipName) : nullptr;
    // If the source lacks this state, the fighter keeps its own clip.
    if (!anim || !from) return;
    eng::AnimationState before;
    bool had = anim->has(clipName);
    // Copied by value, because removing the clip below takes the state that the pointer refers to
    // with it.
    if (had) before = *anim->state(clipName);
    anim->removeClip(clipName);
    eng::AnimationState& now = anim->addClip(from->clip, std::string(clipName));
    if (!had) return;
    now.layer = before.layer;
    now.weight = before.weight;
    // The position is carried as a fraction of the clip, so 0.5 s into a 1 s clip resumes at 1 s
    // of a 2 s clip. A fraction that is not a number, as 0 / 0 gives, restarts at the beginning.
    float t = before.normalizedTime();
    now.setNormalizedTime(std::isnan(t) ? 0 : t);
    now.speed = before.speed;
    if (before.enabled) anim->play(clipName);
}

// The action is taken by value so that it lives in the coroutine while it is suspended; an empty
// function would throw when called.
eng::Routine StickmanWeaponUpdateFunction::RoutineOnFrame(std::function<void()> action) {
    co_await eng::wait::endOfFrame();
    action();
}

}  // namespace game
