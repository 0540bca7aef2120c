#pragma once
// The one-life try-out of a character: the player, dressed as the character tried, fights the scene's
// enemies on a steeper ramp than the endless match (the bots tighten faster, a barrier panel at 7
// kills, walking at 12, two spawners from 20); its score counts as an endless best score.
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/meta/offers/TrialCharacterGameCompleteController.hpp"
#include "game/modes/bots/AutomaticSpawnController.hpp"
#include "game/modes/endless/ScoreBarInterface.hpp"

namespace game {

class TrialSceneController : public eng::Cloneable<TrialSceneController> {
public:
    /// Game seconds from the death to the end screen.
    static constexpr float kDeathDelay = 1.5f;

    /// Index of the weapon whose fighter the player is built on, set by the scene switch.
    static inline int weaponID = 0;
    /// Index of the character tried, set by the scene switch.
    static inline int armorID = 0;
    /// The try-out is in progress: kills score only while it is set.
    static inline bool playing = false;
    /// The controller of the loaded try-out.
    static inline eng::Ref<TrialSceneController> instance;

    /// Points (1 per kill, 2 for a headshot kill).
    int score = 0;
    /// Kills.
    int atomscore = 0;
    /// The stored best score when the scene woke.
    int bestscore = 0;
    /// The inactive barrier panel (animator bool "Rotate"), shown from 7 kills.
    eng::Ref<eng::GameObject> barrierPanel;
    /// The inactive player template: clone root → placeholder → drag area.
    eng::Ref<eng::GameObject> playerTemplate;
    /// The player character.
    eng::Ref<StickmanArcherCharacter> player;
    /// Coins picked up (nothing here changes it).
    int collectedCoin = 0;
    /// The player clone.
    eng::Ref<eng::GameObject> playingStickman;
    /// The player lives.
    bool playerAlive = false;
    /// The end screen with the offer of the character tried, shown after the death: the "Value" texts
    /// of its rows "Score" and "Best" get the score and the best score.
    eng::Ref<TrialCharacterGameCompleteController> characterGameOverMenu;

    TrialSceneController();

    /// Score handler of every enemy death (scene data binds the spawner's death event to it).
    void addScore(eng::Ref<StickmanArcherCharacter> archer);
    /// The player died: one life, so the try-out ends.
    void onPlayerDie();
    /// Stores the score as the best score when higher and shows the end screen `delay` game seconds later.
    void gameOver(float delay);
    /// Timed: the barrier panel starts turning.
    void rotateBarrier();
    /// Timed: the barrier panel stops turning.
    void unRotateBarrier();
    /// Handler: the start screen.
    void toStartMenu();
    /// Handler: the try-out again.
    void resetGame();
    /// Handler: shares the score.
    void shareButton();
    /// Handler: the start screen, which reopens the character shop after trying a character other than
    /// the first.
    void backButton();
    /// The score of this try-out.
    int getCurrentPlayingScore() const { return score; }
    /// Whether the two-spawner step of kill 20 has run.
    bool usedTwoStickman() const { return usedTwoStickman_; }

    /// The weapon index the player is built on: `weaponID`, or 0 (with a log) when it names none.
    static int trialWeapon();
    /// The character index tried: `armorID`, or 0 (with a log) when it names none.
    static int trialArmor();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void generatePlayer();
    void onPlayerInitialized(StickmanUpdater& placeholder, eng::Ref<eng::GameObject> previousClone);
    /// The kill-count steps of the ramp.
    void difficulty();
    /// Replaces the scene's spawner by two copies in "TwoAutomaticStickman" and switches them on.
    void twoStickman();
    /// A copy of the spawner on a new active object beside it: its enemy template and path holder
    /// copied, its settings kept, its enemies left behind.
    static AutomaticSpawnController* cloneSpawner(const AutomaticSpawnController& spawner);
    void showCharacterGameOverMenu();

    ScoreBarInterface* scoreBar() const { return dynamic_cast<ScoreBarInterface*>(scoreBar_.get()); }

    // The score label, kept as a component so that a destroyed label reads as none.
    eng::Ref<eng::Component> scoreBar_;
    bool firstPlayer_ = true;
    bool usedTwoStickman_ = false;
};

}  // namespace game
