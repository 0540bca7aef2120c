#pragma once
// One level of the campaign: the player against the level's ordinary enemies, a kill counter, then
// the boss with its warning banner. The boss's fall wins the level, the player's second death (or
// a declined revive) loses it; the result screen then stops game time.
//
// The row to play travels in the static `Level`, set before the scene loads by the stage map and the
// result screens (the scene switch reads its scene name).
#include <optional>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/combat/items/LevelPlayingItemSpawnController.hpp"
#include "game/foundation/util/TweenAction.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"
#include "game/modes/level/BossSpawnAlertController.hpp"
#include "game/modes/level/GameWinCongratulationController.hpp"
#include "game/modes/level/LevelList.hpp"
#include "game/modes/level/LevelPlayingGameOverController.hpp"
#include "game/modes/level/LevelPlayingGameWinController.hpp"
#include "game/modes/level/LevelPlayingLifetimeViewController.hpp"
#include "game/modes/level/LevelPlayingSceneBotGenerator.hpp"
#include "game/modes/level/LevelPlayingScenePlayerGenerator.hpp"
#include "game/modes/level/LevelPlayingScoreManager.hpp"
#include "game/modes/level/RoundStartController.hpp"
#include "game/modes/menus/SaveMeMenuController.hpp"

namespace game {

class LevelPlayingSceneController : public eng::Cloneable<LevelPlayingSceneController> {
public:
    /// Game seconds from the last ordinary kill to the boss.
    static constexpr float kBossDelay = 0.5f;
    /// Game seconds from the boss's banner to the boss.
    static constexpr float kBossActivation = 0.3f;
    /// Seconds projectiles stuck in the boss stay.
    static constexpr float kBossArrowLifetime = 8;
    /// Game seconds from a first death to the revive offer.
    static constexpr float kReviveDelay = 1.5f;
    /// Real seconds from a second death to the lost screen, and from the boss's fall to the win screen.
    static constexpr float kResultDelay = 1.5f;
    /// Real seconds from the boss's fall to the congratulation banner.
    static constexpr float kBannerDelay = 0.5f;
    /// Draws of the boss's spot while it would overlap a living fighter.
    static constexpr int kSpotRetries = 10;

    /// The level to play; row 0 when the scene wakes without one. Kept for the whole run.
    static inline std::optional<LevelList::Level> Level;
    /// The running level controller.
    static inline eng::Ref<LevelPlayingSceneController> i;

    /// The match's counters.
    eng::Ref<LevelPlayingScoreManager> Score;
    /// Raised after every counted kill.
    eng::Event<> onScoreChange;
    /// Shows "Level " and the level's number.
    eng::Ref<eng::Text> LevelName;
    /// The kill counter.
    eng::Ref<LevelPlayingLifetimeViewController> LifeTimeUI;
    /// The opening banner (played by scene data).
    eng::Ref<RoundStartController> RoundStartView;
    /// Creates the player.
    eng::Ref<LevelPlayingScenePlayerGenerator> PlayerGenerator;
    /// The ordinary enemies' director.
    eng::Ref<LevelPlayingSceneBotGenerator> BotGenerator;
    /// The boss's footprint, for its placement.
    eng::Ref<eng::RectTransform> BossPositionRange;
    /// The inactive boss placeholder.
    eng::Ref<StickmanUpdater> BossUpdater;
    /// The boss's bot (kept with the scene; the match does not drive it).
    eng::Ref<AutomaticStickmanController> BossAutomaticController;
    /// The boss's warning banner.
    eng::Ref<BossSpawnAlertController> BossSpawnAlert;
    /// Where the level's drop zones go.
    eng::Ref<LevelPlayingItemSpawnController> ItemSpawn;
    /// The in-match item buttons (kept with the scene; the match does not drive them).
    eng::Ref<ItemPanelController> ItemPanel;
    /// The revive offer.
    eng::Ref<SaveMeMenuController> saveMeMenu;
    /// The lost screen.
    eng::Ref<LevelPlayingGameOverController> GameOverUI;
    /// Shape of the time-scale ramp after the boss's fall (none: linear).
    std::optional<eng::AnimationCurve> CongratulationTimeScale;
    /// Real seconds of that ramp.
    float CongratulationTimeDuration = 1.2f;
    /// Kept with the scene's timing; no step reads it.
    float DelayAfterCongratulationDuration = 0;
    /// The banner shown a moment after a win.
    eng::Ref<GameWinCongratulationController> GameWinCongratulation;
    /// The win screen.
    eng::Ref<LevelPlayingGameWinController> GameWinUI;
    /// The match runs: set at start, cleared by the first death and by the end.
    bool playing = false;
    /// Coins picked up in the match.
    int collectedCoin = 0;

    LevelPlayingSceneController();

    /// Counts one kill: an ordinary enemy's (then perhaps the boss) or the boss's.
    void addScore(eng::Ref<StickmanArcherCharacter> archer);
    /// Brings the boss.
    void BossSpawn();
    /// Handler of the boss's death: game time runs from a standstill back to normal, in real time.
    void BossDieCameraSlowmo();
    /// The player died.
    void onPlayerDie();
    /// Ends the match lost: the lost screen after `delay` real seconds.
    void gameOver(float delay);
    /// Ends the match won: the banner half a second later, the win screen after `Delay` real seconds.
    void gameWin(float Delay);
    /// A routine that opens the revive offer after `time` game seconds.
    eng::Routine showSaveMeMenu(float time);
    /// A routine that calls the action after `delay` game seconds.
    static eng::Routine delayRoutine(std::function<void()> action, float delay);
    /// Handler: a full-screen video when due, then the start screen.
    void toStartMenu();
    /// Handler: a full-screen video when due, then the level again.
    void resetGame();
    /// Handler: shares the score.
    void shareButton();
    /// Revives offered or granted in this match.
    int saveMeCount() const { return SaveMeCount_; }
    /// Whether the boss has fallen.
    bool bossDie() const { return BossDie_; }

    void awake() override;
    void start() override;

private:
    /// The kill step; true when it was the last ordinary enemy.
    bool countKill(StickmanArcherCharacter* archer);
    void onEnemyDie(eng::Ref<StickmanUpdater> enemy);
    void onBossDie();
    void openSaveMeMenu();
    /// Stops the boss ramp and game time under a result screen.
    void stopTime();
    /// Where the boss stands: a free spot of the main spawner's area.
    eng::Vec2 bossSpot() const;

    eng::Ref<eng::Component> scoreBar_;
    eng::Ref<TweenAction> ramp_;
    int SaveMeCount_ = 0;
    bool BossDie_ = false;
    bool startSaveMeMenu_ = false;
};

}  // namespace game
