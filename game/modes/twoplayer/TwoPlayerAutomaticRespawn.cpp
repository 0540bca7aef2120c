/*
 * Keeps a fighter in play for each player of a two-player match. start takes the object's children
 * as player templates and creates a fighter from each; a death reported by the clone's drag area
 * schedules that player's next creation, which closes the loop. A creation takes the player's next
 * owned weapon, picks a random spot and, after a death, adds a shield. childs_, stickmanTypes_ and
 * current_ share one index, the player number.
 */
#include "game/modes/twoplayer/TwoPlayerAutomaticRespawn.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace game {

void TwoPlayerAutomaticRespawn::start() {
    // Collected before the first respawn, since clones are put under this same object and would
    // otherwise count as templates.
    childs_.clear();
    for (const auto& child : gameObject().children()) childs_.emplace_back(&child->transform());

    // The owned weapons in rotation order; each player starts on the active one.
    stickmanResourcesName_.clear();
    std::size_t activeAt = 0;
    for (int index : kWeaponOrder) {
        const WeaponPref::WeaponProperty& weapon = WeaponPref::weapons()[static_cast<std::size_t>(index)];
        if (!weapon.isTakeOwn()) continue;
        // The size before the push is the index this weapon will get: an active weapon that is
        // third among the owned gives 2. With none active the rotation starts at 0.
        if (weapon.isActive()) activeAt = stickmanResourcesName_.size();
        stickmanResourcesName_.push_back(weapon.resourceName);
    }
    stickmanTypes_.assign(childs_.size(), static_cast<int>(activeAt));
    current_.assign(childs_.size(), {});
    for (int player = 0; player < static_cast<int>(childs_.size()); ++player) respawn(player, 0, false);
}

void TwoPlayerAutomaticRespawn::respawn(int childID, float delay, bool addShield) {
    // Checked here because creation indexes the player lists without a test of its own.
    if (childID < 0 || childID >= static_cast<int>(childs_.size())) {
        eng::log::error(fmt::format("{}: no player template {}", describe(), childID));
        return;
    }
    startRoutine(creation(childID, delay, addShield));
}

// After a death this still gives the dead clone until the next one replaces it, or null once that
// clone is destroyed.
eng::GameObject* TwoPlayerAutomaticRespawn::current(int childID) const {
    return childID >= 0 && childID < static_cast<int>(current_.size()) ? current_[childID].get() : nullptr;
}

eng::Routine TwoPlayerAutomaticRespawn::creation(int childID, float delay, bool addShield) {
    if (delay > 0) co_await eng::wait::seconds(delay);
    // Read after the wait, since the template may have been destroyed meanwhile.
    eng::Transform* tmpl = childs_[static_cast<std::size_t>(childID)].get();
    if (!tmpl) co_return;
    eng::GameObject& clone = eng::instantiate(tmpl->gameObject(), &gameObject());
    StickmanUpdater* placeholder = clone.getInChildren<StickmanUpdater>(true);
    if (!placeholder) {
        eng::log::error(
            fmt::format("{}: player template {} holds no fighter placeholder", describe(), childID));
        eng::destroy(clone);
        co_return;
    }
    // Weapon 0 is always owned, so the rotation is never empty; the guard keeps a broken catalogue safe.
    int& type = stickmanTypes_[static_cast<std::size_t>(childID)];
    const std::size_t count = stickmanResourcesName_.size();
    // The counter only grows and is wrapped here: with three owned weapons and a start at 2, the
    // indices run 2, 0, 1, 2. Players have separate counters.
    placeholder->stickmanName = count ? stickmanResourcesName_[static_cast<std::size_t>(type) % count]
                                      : WeaponPref::weapons()[0].resourceName;
    type += 1;

    eng::GameObject* area = clone.child("GenerateArea");
    eng::RectTransform* own = placeholder->gameObject().rectTransform();
    if (area && area->rectTransform() && own) {
        eng::Vec2 spot = getRandomPosition(*area->rectTransform(), *own);
        placeholder->transform().setPosition(eng::Vec3{spot, placeholder->transform().position().z});
    }
    if (addShield) {
        // Copied so that the listener holds the value and not this object. The shield waits for
        // onInitialized because the fighter does not exist yet.
        const float seconds = respawnShieldTime;
        placeholder->onInitialized.addListener(*this, [seconds](StickmanUpdater& p) {
            if (StickmanArcherCharacter* c = p.stickman.get()) c->addShield(true, false, seconds);
        });
    }
    eng::Ref<TwoPlayerAutomaticRespawn> self(this);
    eng::Ref<eng::GameObject> cloneRef(clone);
    if (auto* drag = clone.getInChildren<DragConsoleController>(true))
        drag->onDie.addListener(*this, [self, cloneRef, childID] {
            if (!self) return;
            if (eng::GameObject* dead = cloneRef.get()) {
                // The body falls where it stood, and goes before the next fighter is long up: the clone
                // and the ragdoll, which left it for the canvas when it fell.
                MovableObject::stopWalking(*dead);
                auto* p = dead->getInChildren<StickmanUpdater>(true);
                StickmanArcherCharacter* c = p ? p->stickman.get() : nullptr;
                if (StickmanArcherController* body = c ? c->archer() : nullptr)
                    eng::destroy(body->gameObject(), kCorpseLifetime);
                eng::destroy(*dead, kCorpseLifetime);
            }
            // Stands outside the test above, so the player gets a new fighter even when the clone
            // is already gone.
            self->respawn(childID, kRespawnDelay, true);
        });
    // Activation makes the fighter, so the weapon name, the position and the listeners must be set
    // by now.
    clone.setActive(true);
    current_[static_cast<std::size_t>(childID)] = clone;
    // Noted after activation, so that the fighter the placeholder just made is among them.
    for (eng::GameObject* o : clone.allDescendants()) startRoutine(setLayer(o, kGuardLayer, kGuardSeconds));
}

eng::Routine TwoPlayerAutomaticRespawn::setLayer(eng::Ref<eng::GameObject> obj, int layer, float time) {
    if (!obj) co_return;
    // Each object has its own routine that remembers its layer, so parts on different layers get
    // theirs back.
    const int own = obj->layer();
    obj->setLayer(layer);
    co_await eng::wait::seconds(time);
    if (eng::GameObject* o = obj.get()) o->setLayer(own);
}

void TwoPlayerAutomaticRespawn::setStickmanMove() {
    for (StickmanUpdater* p : gameObject().descendants<StickmanUpdater>(true)) {
        if (p->gameObject().get<MovableObject>()) continue;
        StickmanArcherCharacter* c = p->stickman.get();
        // A placeholder with no fighter yet, such as one in an inactive template, still gets its
        // mover; one whose fighter is dead does not.
        if (c && !(c->archer() && c->archer()->alive())) continue;
        stickmanMove(*p);
    }
}

void TwoPlayerAutomaticRespawn::stickmanMove(StickmanUpdater& player) {
    if (player.gameObject().get<MovableObject>()) return;
    const bool live = player.gameObject().activeInHierarchy();
    if (MovableObject* mover = PlayingSceneController::moveStickarcher(player))
        mover->speed = live ? static_cast<float>(eng::Random::range(100, 140)) : 120;
}

// Works in world units. Half the archer's width is kept free at both sides and its whole height at
// the top, which fits a position at the middle of its bottom edge. An area from (0, 0) to (400,
// 300) and an archer of 100 by 80 give x from 50 to 350 and y from 0 to 220.
eng::Vec2 TwoPlayerAutomaticRespawn::getRandomPosition(const eng::RectTransform& area,
                                                       const eng::RectTransform& archer) {
    const eng::Vec2 half = archer.transformVector(archer.rect().size() / 2);
    const eng::Rect r = area.rect();
    const eng::Vec2 lower = area.transformPoint(r.min()) + eng::Vec2{half.x, 0};
    const eng::Vec2 upper = area.transformPoint(r.max()) - eng::Vec2{half.x, 2 * half.y};
    return {eng::Random::range(lower.x, upper.x), eng::Random::range(lower.y, upper.y)};
}

}  // namespace game
