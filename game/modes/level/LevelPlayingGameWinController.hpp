#pragma once
// The screen after a won level, where the level's progress is settled: the best score when higher,
// the experience of a better medal, the coins (twice the score, 200 more on the level's first win)
// and the next level's unlock, all in one store transaction. The banner stays off while it is up.
#include "engine/anim/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "game/meta/progression/GameWinLevelUpController.hpp"
#include "game/modes/level/GameMedal.hpp"
#include "game/modes/level/LevelList.hpp"
#include "game/modes/level/LevelResultScreen.hpp"

namespace game {

class LevelPlayingGameWinController
    : public eng::Cloneable<LevelPlayingGameWinController, LevelResultScreen> {
public:
    /// Where the blocks move when no experience was won: the experience row's room is closed.
    static constexpr eng::Vec2 kParamWithoutEXP{0, -9.5f};
    static constexpr eng::Vec2 kCoinWithoutEXP{0, -130.43f};
    static constexpr eng::Vec2 kButtonsWithoutEXP{0, -262.27f};
    /// Coins on top of twice the score when the level had never been won.
    static constexpr int kFirstWinCoins = 200;

    /// What the match hands the screen (nothing).
    struct Param {};

    /// The medal won.
    eng::Ref<eng::Image> MedalImage;
    /// The medal's name in its colour.
    eng::Ref<eng::Text> MedalName;
    /// The level's best score after this win.
    eng::Ref<eng::Text> BestScoreText;
    /// "+" and the experience won.
    eng::Ref<eng::Text> EXPText;
    /// The statistics block.
    eng::Ref<eng::RectTransform> ParamTransform;
    /// The button row.
    eng::Ref<eng::RectTransform> BottomButtonTransform;
    /// The experience row.
    eng::Ref<eng::RectTransform> EXPTransform;
    /// The player-level bar of the experience row.
    eng::Ref<GameWinLevelUpController> LevelUp;
    /// Kept with the screen; no step reads it.
    eng::Ref<eng::Animator> Anim;
    /// The medal the level had before, shown beside the new one when this win improved on it.
    eng::Ref<eng::Image> PreviousMedalImage;

    /// Fills the screen and settles the level from the running match; the match calls it once,
    /// after stopping game time and before showing the screen.
    void Init(const Param& param);

    void onEnable() override;
    void onDisable() override;

private:
    /// What a win changes in the store.
    struct Result {
        int score;                       ///< the match's points
        bool best;                       ///< they beat the stored value
        int exp;                         ///< experience won
        std::int64_t coins;              ///< coins paid
        const LevelList::Level* unlock;  ///< the next row to open, or null
    };
    /// Writes the result as one transaction; false (nothing written) when the store refused.
    static bool settle(const LevelList::Level& row, const Result& result);
    void showMedals(GameMedal::LevelMedal medal, GameMedal::LevelMedal before);
    /// Hides the experience row and moves the blocks to close its room.
    void hideEXP();
};

}  // namespace game
