#pragma once
// The level's ordinary enemies: one at a time from the main spawner, now and then two at once from
// two copies of it, until the level's count has been created. Every new enemy and every death is
// relayed through the director's own events; deaths tighten the bots' schedule and raise and lower
// the arena's barriers.
#include <climits>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/arena/BarrierRotateController.hpp"
#include "game/combat/arena/BarrierVerticalController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/modes/bots/AutomaticSpawnController.hpp"
#include "game/modes/endless/BarrierSchedule.hpp"

namespace game {

class LevelPlayingSceneBotGenerator : public eng::Cloneable<LevelPlayingSceneBotGenerator> {
public:
    /// The holder of the two-enemy phase's markers, found by its path under a canvas.
    static constexpr const char* kTwoSpawnersName = "TwoAutomaticStickman";
    /// Game seconds from the last death of a two-enemy phase to the single enemy's return.
    static constexpr float kBackToOneDelay = 2;
    /// Longest game-second wait before the phase's second enemy comes.
    static constexpr float kSecondEnemyWait = 10;

    /// Inactive template of the vertical barrier.
    eng::Ref<BarrierVerticalController> BarrierVertical;
    /// Inactive template of the rotating barrier.
    eng::Ref<BarrierRotateController> BarrierRotate;
    /// Raised with every new enemy, from whichever spawner.
    AutomaticSpawnController::StickmanEvent OnNewStickman;
    /// Raised with every dead enemy, from whichever spawner.
    AutomaticSpawnController::StickmanEvent OnAStickmanDie;
    /// Enemies to create over the level (the match sets the row's count).
    int MaximumStickman = INT_MAX;
    /// Enemies created so far.
    int NewStickmanCount = 0;
    /// Raised once the spawner copies exist; the match adds the row's enemy settings.
    eng::Event<> OnInitializedStickman;
    /// The two-enemy phase may run.
    bool isTwoStickman = true;
    /// Health scale handed to the three spawners at start.
    float HealthScale = 1;
    /// The main spawner.
    eng::Ref<AutomaticSpawnController> mainAutomatic;
    /// The copy of the main spawner standing in the middle during a two-enemy phase.
    eng::Ref<AutomaticSpawnController> AutomaticStickmanCenter;
    /// The copy standing at the side.
    eng::Ref<AutomaticSpawnController> AutomaticStickmanSide;

    LevelPlayingSceneBotGenerator();

    /// Handler of every spawner's death event: one more death on the difficulty counter.
    void AddDifficulity(eng::Ref<StickmanArcherCharacter> archer);
    /// Creates no more enemies: every spawner off, every pending restart dropped. Living ones stay.
    void StopGenerate();
    /// Whether any spawner's current enemy lives.
    bool isHavingBot() const;
    /// Whether any spawner is on.
    bool isInGenerating() const;
    /// Gives the first spawner that has had none its super health.
    void stickmanSuperHealth();
    /// After a death: counts a standing barrier down, or the next one up.
    void UpdateBarrier();
    /// Raises a barrier of a drawn kind.
    void ShowBarrier();
    /// Sends every standing barrier off.
    void HideBarrier();
    /// Handler: shares the score.
    void shareButton();
    /// After every relayed death. Enemies come only from the spawners, so it creates none.
    void CheckNoneBot();
    /// Whether a kill count is on the reward schedule (kept with the endless one; levels drop none).
    bool hasReward(int score);
    /// The reward schedule: 51 kill counts, drawn on the first read.
    const std::vector<int>& rewardScorePoints();
    /// Enemy deaths counted so far.
    int difficulity() const { return Difficulity_; }
    /// Whether enemies are still being created.
    bool generating() const { return Generating_; }

    /// Copies the rectangle's offsets and anchors, the world position, the local rotation and the
    /// local scale of `source` onto `target`.
    static void updateSameSize(const eng::Transform& source, eng::Transform& target);
    /// Sends the placeholder walking to and fro at 120 units/s along the "StickmanMovePoint" beside it.
    static void moveStickarcher(StickmanUpdater& player);
    /// The first object at that path under any canvas of the scene; null when none.
    static eng::Transform* find(std::string_view name);
    /// A new inactive spawner object like this one: its first two children copied and its component.
    static AutomaticSpawnController* cloneSpawner(const AutomaticSpawnController& spawner);
    /// A routine that calls the action after that many game seconds.
    static eng::Routine delayRoutine(std::function<void()> action, float delay);

    void awake() override;
    void start() override;
    void update() override;

private:
    /// The shared flag of one two-enemy phase: its second (main) copy's enemy has come.
    struct TwoStickmanPhase {
        bool Destroyable = false;
    };

    /// Makes the two copies of the main spawner in the marker holder; false when there is none.
    bool makeCopies();
    /// The three spawners, the copies left out when missing.
    std::vector<AutomaticSpawnController*> spawners() const;
    float drawTwoStickmanPeriod() const;
    void onNewStickman();
    void onMainStickmanDie(eng::Ref<StickmanUpdater> dead);
    void startTwoStickmanPhase();
    /// A phase copy's enemy died: `copy` stops once the phase is complete, the main spawner returns
    /// when both are off.
    void onCopyDie(eng::Ref<AutomaticSpawnController> copy, std::shared_ptr<TwoStickmanPhase> phase,
                   eng::Ref<StickmanUpdater> dead);

    float TwoStickanGeneratePeriod_ = 0;
    int Difficulity_ = 0;
    bool Generating_ = true;
    BarrierSchedule barriers_;
    std::vector<int> rewardScorePoints_;
};

}  // namespace game
