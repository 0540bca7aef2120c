#pragma once
// Keeps both fighters of the two-player match alive: creates each from its own template (one per
// direct child), re-creates it 2 s after its death with a short shield and the next weapon the player
// owns, and sets them all walking when asked.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"

namespace game {

class TwoPlayerAutomaticRespawn : public eng::Cloneable<TwoPlayerAutomaticRespawn> {
public:
    /// Weapon indices in the order the rotation goes through them.
    static constexpr int kWeaponOrder[] = {0, 4, 2, 1, 5, 3, 6, 7};
    /// Game seconds from a death to the fighter's re-creation.
    static constexpr float kRespawnDelay = 2;
    /// Game seconds from a death until the dead clone goes.
    static constexpr float kCorpseLifetime = 3;
    /// Game seconds a new fighter's parts spend on the guard layer, out of every collision.
    static constexpr float kGuardSeconds = 0.5f;
    /// The guard layer.
    static constexpr int kGuardLayer = 13;

    /// Shield length after a re-creation, in game seconds.
    float respawnShieldTime = 3;

    /// Creates one player's fighter after `delay` game seconds, shielded when `addShield`.
    void respawn(int childID, float delay, bool addShield);
    /// Makes every placeholder below walk (the templates too, so later fighters walk as well).
    void setStickmanMove();
    /// Sends one placeholder walking, unless it walks already: at 120 for a template, 100 to 139 for
    /// a live fighter.
    void stickmanMove(StickmanUpdater& player);
    /// A random spot for a placeholder of rectangle `archer` in `area`: standing on the area's bottom
    /// at the lowest, its head under the area's top.
    static eng::Vec2 getRandomPosition(const eng::RectTransform& area, const eng::RectTransform& archer);
    /// Puts `obj` on `layer` for `time` game seconds, then back on its own layer.
    eng::Routine setLayer(eng::Ref<eng::GameObject> obj, int layer, float time);

    /// The fighter template resource names of the owned weapons, in rotation order.
    const std::vector<std::string>& stickmanResourcesName() const { return stickmanResourcesName_; }
    /// The current fighter clone of a player (none between a death and the re-creation).
    eng::GameObject* current(int childID) const;

    void start() override;

private:
    eng::Routine creation(int childID, float delay, bool addShield);

    std::vector<eng::Ref<eng::Transform>> childs_;
    std::vector<std::string> stickmanResourcesName_;
    std::vector<int> stickmanTypes_;
    std::vector<eng::Ref<eng::GameObject>> current_;
};

}  // namespace game
