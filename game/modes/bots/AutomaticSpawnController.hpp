#pragma once
// Keeps one computer-controlled enemy alive in its rectangle: clones its inactive enemy template
// (its first child), names the kind to load by the match's kill count, puts the clone on a free
// spot, sometimes sends it walking, and after a death creates the next one 2 s of game time later
// while spawning is on.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/modes/bots/RandomStickmanParameter.hpp"

namespace game {

class AutomaticSpawnController : public eng::Component {
public:
    /// Raised with the dead enemy's character.
    using StickmanDieEvent = eng::Event<eng::Ref<StickmanArcherCharacter>>;
    /// Raised with an enemy's placeholder.
    using StickmanEvent = eng::Event<eng::Ref<StickmanUpdater>>;

    /// Game seconds from a death to the next enemy.
    static constexpr float kRespawnDelay = 2;
    /// Extra spot draws when the first overlaps a living stickman.
    static constexpr int kSpotRetries = 10;
    /// World units a second of a walking enemy.
    static constexpr float kWalkSpeed = 120;
    /// Kill count from which enemies may walk.
    static constexpr int kWalkFromKills = 3;
    /// One walking enemy in this many.
    static constexpr int kWalkChance = 7;

    /// The enemy template: the first child, inactive.
    eng::Ref<eng::Transform> automaticStickarcher;
    /// Seconds range of the two-enemy phase timer (read by the match).
    eng::Vec2 TwoStickmanPeriodRange{0, 60};
    /// Shapes that timer's draw; none reads as the identity.
    std::optional<eng::AnimationCurve> TwoStickanPeriodCurve;
    /// Raised with the dead enemy's character.
    StickmanDieEvent dieEvent;
    /// Raised with the new enemy's placeholder after each spawn.
    StickmanEvent onNewStickman;
    /// Raised with the dead enemy's placeholder after dieEvent.
    StickmanEvent onAStickmanDie;
    /// Tutorial switch: new enemies get no bot and keep the template's place.
    bool forGuide = false;
    /// The match's kill count: picks the kind and allows walking enemies.
    int Difficulity = 0;
    /// Whether walking enemies may occur.
    bool isMove = true;
    /// Health multiplier of every new enemy.
    float HealthScale = 1;
    /// Whether the spawner is on.
    bool Spawning = false;
    /// The latest enemy's placeholder.
    eng::Ref<StickmanUpdater> currentStickmanUpdater;
    /// Kind weights per kill range, tried in order.
    std::vector<RandomStickmanParameter> StickmanScoreRange;

    AutomaticSpawnController();
    AutomaticSpawnController(const AutomaticSpawnController&) = default;
    /// A copy starts off and without enemies of its own.
    std::unique_ptr<eng::Component> clone() const override;

    /// Switches spawning; switching on creates an enemy at once, any switch cancels a pending one.
    void Spawn(bool isSpawn);
    /// Creates one enemy while spawning is on.
    void spawnStickarcher();
    /// The enemy kind for a kill count ("Bowman" outside every range).
    std::string GetStickman(int score) const;
    /// Raises new enemies' health to 1.5 times, once; false when it was raised already.
    bool superHealth();
    /// Raises it for the next spawner of the scene: the first, in creation order, not raised yet.
    static void superHealthNext();
    /// Puts the latest enemy back where its template placed it.
    void setOriginPosition();

    /// A uniformly random world point of the area, half the template's size from its edges.
    static eng::Vec2 getRandomPosition(const eng::RectTransform& area, const eng::RectTransform& archerRectTransform);
    /// The active direct children carrying a placeholder whose fighter or corpse still exists.
    static std::vector<eng::RectTransform*> allStickman(const std::vector<eng::Transform*>& spawner);
    /// Whether the template's rectangle centred on the point overlaps the other (touching counts).
    static bool isOverlap(eng::Vec2 position, const eng::RectTransform& archerRectTransform,
                          const eng::RectTransform& otherRectTransform);
    /// Whether it overlaps any of them.
    static bool isOverlap(eng::Vec2 position, const eng::RectTransform& archerRectTransform,
                          const std::vector<eng::RectTransform*>& otherRectTransform);

    void awake() override;

private:
    /// The death of an enemy of this spawner.
    void onStickmanDie(eng::Ref<eng::GameObject> clone, eng::Ref<StickmanUpdater> placeholder);
    /// Sends the placeholder along the spawner's path.
    void walk(StickmanUpdater& placeholder);

    eng::Ref<eng::Transform> moveableStickmanPoint_;
    eng::Vec3 originPosition_;
    eng::Ref<eng::Transform> currentStickman_;
    std::array<std::string, 8> automaticStickmanList_{
        "Bowman", "Spearman", "Snowboy", "StickmanKnife", "StickmanBigArrow", "StickmanMagicCard", "StickmanAxe",
        "StickmanGrenade",
    };
};

}  // namespace game
