#pragma once
// What the level's two result screens share: the match's numbers and the ways on (home, the same
// level again, the next level, share).
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class LevelResultScreen : public eng::Cloneable<LevelResultScreen> {
public:
    /// The match's points.
    eng::Ref<eng::Text> ScoreText;
    /// Headshot kills: a share of the kills on the win screen, a count on the lost one.
    eng::Ref<eng::Text> HeadshotText;
    /// Kills, the boss included.
    eng::Ref<eng::Text> KillText;
    /// The longest run of kills.
    eng::Ref<eng::Text> KillStreakText;
    /// Hits over shots.
    eng::Ref<eng::Text> HitRateText;

    LevelResultScreen();
    LevelResultScreen(const LevelResultScreen&) = default;

    /// Handler: a full-screen video when due, then the start screen.
    void HomeButton();
    /// Handler: a full-screen video when due, then the same level again.
    void RetryButton();
    /// Handler: the next level (the last one again from the end), open or not.
    void NextLevelButton();
    /// Handler: shares the game through the share sheet.
    void ShareButton();

    /// `part` of `whole` in whole percent, halves to the even neighbour; 0 of nothing.
    static int percent(int part, int whole);

protected:
    /// Writes the running match's numbers; the headshots as a share when `headshotShare`.
    void showNumbers(bool headshotShare) const;
};

}  // namespace game
