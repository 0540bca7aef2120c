#pragma once
// Two players on one device: keeps both scores (the left player A, the right player B), brings the
// barrier panel out over time, sets everyone walking at 90 s and shows the result at the end.
// Nothing is stored.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/modes/endless/ScoreBarInterface.hpp"

namespace game {

class TwoPlayerController : public eng::Cloneable<TwoPlayerController> {
public:
    /// Where the result screen is, from the root of the scene.
    static constexpr const char* kGameOverMenuPath = "Canvas2/Content/GameOverMenu";

    /// The inactive barrier panel (animator bool "Rotate").
    eng::Ref<eng::GameObject> barrierPanel;

    TwoPlayerController();

    /// Score handler of player A's kills (scene data binds player B's deaths to it).
    void addScoreA(eng::Ref<StickmanArcherCharacter> archer);
    /// Score handler of player B's kills (scene data binds player A's deaths to it).
    void addScoreB(eng::Ref<StickmanArcherCharacter> archer);
    /// Raises the highest score reached when `score` is higher.
    void updateMaxScore(int score);
    /// Timed: the barrier panel comes out.
    void activeBarrier();
    /// Timed: the barrier panel starts turning.
    void rotateBarrier();
    /// Timed: every fighter walks.
    void playerMove();
    /// The end trigger: both scores and the winner's title on the result screen; kills score no more.
    void gameOver();
    /// Handler: a full-screen video when due, then the start screen.
    void toStartMenu();
    /// Handler: a full-screen video when due, then a fresh match.
    void resetGame();
    /// Handler: shares the game.
    void shareButton();

    /// Points of the left player (1 per kill, 2 for a headshot kill).
    int scoreA() const { return scoreA_; }
    /// Points of the right player.
    int scoreB() const { return scoreB_; }
    /// Kills of the left player.
    int atomScoreA() const { return atomScoreA_; }
    /// Kills of the right player.
    int atomScoreB() const { return atomScoreB_; }
    /// The higher of the two scores so far.
    int maxScore() const { return maxScore_; }
    /// The stored best score when the scene woke (not shown).
    int bestscore() const { return bestscore_; }
    /// The result screen once the match has ended; none before.
    eng::GameObject* gameOverMenu() const { return gameOverMenu_.get(); }

    void awake() override;
    void start() override;

private:
    void addScore(int& score, int& kills, const eng::Ref<eng::Component>& bar,
                  const StickmanArcherCharacter* archer);

    int scoreA_ = 0;
    int scoreB_ = 0;
    int atomScoreA_ = 0;
    int atomScoreB_ = 0;
    int bestscore_ = 0;
    int maxScore_ = 0;
    // The score labels, kept as components so that a destroyed label reads as none.
    eng::Ref<eng::Component> scoreBarA_;
    eng::Ref<eng::Component> scoreBarB_;
    eng::Ref<eng::GameObject> gameOverMenu_;
};

}  // namespace game
