#pragma once
// The endless match: the player's fighter against a stream of enemies. Creates the player from the
// active weapon, scores kills (two for a headshot), tightens the enemies' schedule as kills mount,
// offers one revive after the first death and ends with the game-over menu.
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/arena/BarrierRotateController.hpp"
#include "game/combat/arena/BarrierVerticalController.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/combat/items/ItemSpawnController.hpp"
#include "game/combat/items/PlayerPowerController.hpp"
#include "game/modes/bots/AutomaticSpawnController.hpp"
#include "game/modes/endless/BarrierSchedule.hpp"
#include "game/modes/endless/ScoreBarInterface.hpp"
#include "game/modes/menus/GameOverMenuController.hpp"
#include "game/modes/menus/PauseMenuController.hpp"
#include "game/modes/menus/SaveMeMenuController.hpp"

namespace game {

class PlayingSceneController : public eng::Cloneable<PlayingSceneController> {
public:
    /// Game seconds from a death to the revive offer or to the game-over menu.
    static constexpr float kDeathDelay = 1.5f;
    /// Game seconds from a death during the lessons to the new player.
    static constexpr float kGuideRespawnDelay = 2.5f;

    /// The controller of the loaded endless scene.
    static inline eng::Ref<PlayingSceneController> i;
    /// A match is in progress: kills score and enemies shoot only while it is set.
    static inline bool playing = false;

    /// Points of this match (1 per kill, 2 for a headshot kill).
    int score = 0;
    /// Kills of this match.
    int atomscore = 0;
    /// The stored best score when the scene woke.
    int bestscore = 0;
    /// Raised after every scored kill.
    eng::Event<> onScoreChange;
    /// The inactive player template: clone root → placeholder → drag area.
    eng::Ref<eng::GameObject> playerTemplate;
    /// The revive offer.
    eng::Ref<SaveMeMenuController> saveMeMenu;
    /// The current player character.
    eng::Ref<StickmanArcherCharacter> player;
    /// Coins picked up during the match.
    int collectedCoin = 0;
    /// The current player clone.
    eng::Ref<eng::GameObject> playingStickman;
    /// The pause menu.
    eng::Ref<PauseMenuController> PauseMenu;
    /// Index of a weapon being tried in this match; -1 for a normal match.
    int TrialWeapon = -1;
    /// Raised just before a new player clone is created.
    eng::Event<> onPrePlayerChange;
    /// Raised once a new player character is ready.
    eng::Event<> onPlayerChange;
    /// The current player lives.
    bool playerAlive = false;
    /// The game-over menu.
    eng::Ref<GameOverMenuController> gameOverMenu;
    /// The main enemy spawner.
    eng::Ref<AutomaticSpawnController> mainAutomatic;
    /// The copy of the main spawner that stands in the middle during a two-enemy phase.
    eng::Ref<AutomaticSpawnController> AutomaticStickmanCenter;
    /// The copy of the main spawner that stands at the side during a two-enemy phase.
    eng::Ref<AutomaticSpawnController> AutomaticStickmanSide;
    /// The power-shot logic of the match.
    eng::Ref<PlayerPowerController> PlayerPower;
    /// The drop zone of the reward pick-ups that some kill counts bring.
    eng::Ref<ItemSpawnController> videoRewardSpawner;
    /// The in-match item buttons.
    eng::Ref<ItemPanelController> ItemPanel;
    /// The inactive barrier templates of the scene, cloned now and then during a match.
    eng::Ref<BarrierVerticalController> BarrierVertical;
    eng::Ref<BarrierRotateController> BarrierRotate;

    PlayingSceneController();

    /// Score handler of every enemy death.
    void addScore(eng::Ref<StickmanArcherCharacter> archer);
    /// The player died.
    void onPlayerDie();
    /// Ends the match: stores the best score, shows the game-over menu `delay` game seconds later.
    void gameOver(float delay);
    /// Shows the game-over menu; after a weapon try-out, once the player has answered whether to buy it.
    void showGameOverMenu();
    /// Handler: a full-screen video when due, then the start screen.
    void toStartMenu();
    /// Handler: a full-screen video when due, then the match again.
    void resetGame();
    /// Handler: shares the score.
    void shareButton();
    /// The score of this match.
    int getCurrentPlayingScore() const { return score; }
    /// Revive offers used in this match (0 or 1).
    int saveMeCount() const { return SaveMeCount_; }

    /// Copies the rectangle's offsets and anchors (when both are rects), the world position, the local
    /// rotation and the local scale of `source` onto `target`.
    static void updateSameSize(const eng::Transform& source, eng::Transform& target);
    /// The first object at that path below any canvas of the scene (inactive included), or none.
    static eng::GameObject* find(std::string_view path);
    /// Sends the placeholder back and forth at 120 along the "StickmanMovePoint" path beside it, the
    /// path first moved to where the placeholder stands; none without a path.
    static MovableObject* moveStickarcher(StickmanUpdater& player);
    /// A re-created player's shield: four forced five-second bubbles, 0.1 s and a frame apart.
    static eng::Routine reviveShield(eng::Ref<StickmanArcherCharacter> character);
    /// Clears the arena of a replaced player: its clone and the dead archers of the player's side.
    static void removeReplacedPlayer(eng::Ref<eng::GameObject> previousClone);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void generatePlayer();
    void onPlayerInitialized(StickmanUpdater& placeholder, eng::Ref<eng::GameObject> previousClone);
    void openSaveMeMenu();
    /// A full-screen video when due, then the menu filled and shown.
    void fillGameOverMenu();
    void difficulty();
    /// At some kill counts, a reward pick-up while the player is short of items.
    void rewardPickUp();
    /// After a scored kill: counts the shown barrier down and sends it off, or brings the next one.
    void UpdateBarrier();
    void ShowBarrier();
    void HideBarrier();
    /// Makes the two extra spawners from the main one in "TwoAutomaticStickman".
    void InitializeStickman();
    /// A fresh wait before the next two-enemy phase may start.
    float drawTwoStickmanPeriod() const;
    /// An enemy of the main spawner died: perhaps the start of a two-enemy phase.
    void onMainStickmanDie();

    ScoreBarInterface* scoreBar() const { return dynamic_cast<ScoreBarInterface*>(scoreBar_.get()); }

    // The scene's score label, kept as a component so a destroyed label reads as none.
    eng::Ref<eng::Component> scoreBar_;
    int SaveMeCount_ = 0;
    bool firstPlayer_ = true;
    bool startSaveMeMenu_ = false;
    float TwoStickanGeneratePeriod_ = 0;
    // The kill counts that bring a reward pick-up, drawn on the first kill.
    std::vector<int> rewardScorePoints_;
    BarrierSchedule barriers_;
};

}  // namespace game
