#pragma once
// What the level's two result screens share: the match's numbers, the coin row, and the ways on
// (home, the same level again, the next level, share).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/level/LevelPlayingScoreManager.hpp"

namespace game {

class LevelResultScreen : public eng::Cloneable<LevelResultScreen> {
public:
    /// Real seconds a number takes to count up to its value.
    static constexpr float kCountSeconds = 0.6f;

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
    /// The coins the match paid.
    eng::Ref<eng::Text> CoinText;
    /// The coin row.
    eng::Ref<eng::RectTransform> CoinTransform;

    LevelResultScreen();
    LevelResultScreen(const LevelResultScreen&) = default;

    /// Handler: a full-screen video when due, then the start screen.
    void HomeButton();
    /// Handler: a full-screen video when due, then the same level again.
    void RetryButton();
    /// Handler: the next level (the last one again from the end), open or not, without a video.
    void NextLevelButton();
    /// Handler: shares the game through the share sheet.
    void ShareButton();

    /// `part` of `whole` in whole percent, halves to the even neighbour; 0 of nothing.
    static int percent(int part, int whole);

    /// Starts the numbers counting up as the screen shows.
    void onEnable() override;

protected:
    /// The running match's counters; null (logged) without a match.
    static const LevelPlayingScoreManager* counters();
    /// Writes kills, the kill streak and the hit rate.
    void showCommon(const LevelPlayingScoreManager& score) const;
    /// Writes a number; when its text carries a counter, it counts up to it from 0 in real time
    /// (the screen stops game time), `delay` seconds after the screen shows.
    void countUp(const eng::Ref<eng::Text>& text, std::int64_t value, float delay);
    static void write(const eng::Ref<eng::Text>& text, const std::string& value);

private:
    struct Count {
        eng::Ref<eng::Text> text;
        std::int64_t value;
        float delay;
    };
    /// Hands the counts to the counters once the screen's texts are active.
    eng::Routine startCounts(std::vector<Count> counts);

    std::vector<Count> counts_;
    /// Whether a button already left the screen: a second finger on another button in the same
    /// frame must not switch twice (or skip a level).
    bool left_ = false;
    bool leave();
};

}  // namespace game
