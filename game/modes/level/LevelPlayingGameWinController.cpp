/*
 * Turns the finished match into a stored result and then shows it. Init first reads the old score,
 * medal and experience fill, because settle overwrites the values they come from. settle writes
 * everything in one transaction, and the texts that depend on it are filled afterwards according
 * to whether it succeeded. While the screen is enabled it holds one count on the banner block.
 */
#include "game/modes/level/LevelPlayingGameWinController.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/progression/UserLevelList.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

/// Real seconds after the screen shows before the coins count.
constexpr float kCoinCountDelay = 0.35f;

// Adds without overflow by comparing against the room left: with 5 below the maximum, a gain of 10
// gives the maximum. The gain must not be negative, or the subtraction itself would overflow.
std::int64_t plus(std::int64_t total, int gain) {
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - gain;
    return total > room ? std::numeric_limits<std::int64_t>::max() : total + gain;
}

}  // namespace

void LevelPlayingGameWinController::onEnable() {
    // Raises a count by one, and onDisable takes the same one back, so the two must stay paired.
    BannerAds::AdsPopupBlockVisibility(BannerAds::AdsPopupBlockVisibility() + 1);
    LevelResultScreen::onEnable();
}

void LevelPlayingGameWinController::onDisable() {
    BannerAds::AdsPopupBlockVisibility(BannerAds::AdsPopupBlockVisibility() - 1);
}

bool LevelPlayingGameWinController::settle(const LevelList::Level& row, const Result& result) {
    // The score, the experience, the coins and the unlock are one result: a crash keeps all or none.
    eng::PreferenceStore::Transaction win(eng::store());
    // Leaves before the first write, so nothing is stored outside a transaction.
    if (!win.active()) return false;
    if (result.best) row.Score.setValue(result.score);
    if (result.exp > 0) UserLevelList::EXP.setValue(plus(UserLevelList::EXP.getValue(), result.exp));
    GamePref::addCoin(result.coins);
    if (result.unlock) {
        // Opening the next row and making it the stored level to play belong together; both are
        // skipped when the next row was already open or does not exist.
        result.unlock->Score.setValue(LevelList::kUnlocked);
        LevelList::NextPlayLevel.setValue(result.unlock->Index);
    }
    return win.commit();
}

void LevelPlayingGameWinController::Init(const Param&) {
    const LevelPlayingScoreManager* score = counters();
    if (!score || !LevelPlayingSceneController::Level) return;
    const LevelList::Level& row = *LevelPlayingSceneController::Level;
    const int s = score->Score;
    // The stored value may be -1 for a level never won; it is copied here because settle may
    // replace it.
    const int o = row.Score.getValue();
    const GameMedal::LevelMedal medal = row.getMedal(s);
    const GameMedal::LevelMedal before = row.getMedal(o);

    showMedals(medal, before);
    showCommon(*score);
    write(HeadshotText, std::to_string(percent(score->HeadShot, score->KilledStickman)) + "%");

    // Only the step up between medals pays: if the old medal was worth 10 and the new one 25, the
    // gain is 15. An equal or lower medal gives 0.
    const int gain = std::max(GameMedal::GetRewardEXP(medal) - GameMedal::GetRewardEXP(before), 0);
    // A score of 30 pays 60 coins, or 260 when the level had no medal before.
    const std::int64_t coins = 2LL * s + (before == GameMedal::LevelMedal::None ? kFirstWinCoins : 0);
    const LevelList::Level& next = row.GetLevel(1);
    // The last level gives itself as the next one, which this win has just opened for good.
    const bool unlock = next.Index != row.Index && next.Score.getValue() == LevelList::kLocked;
    // Read before the transaction: the table's first read writes on its own.
    const UserLevelList::Level& levelBefore = UserLevelList::GetLevel();
    const float fillBefore = levelBefore.GetFill();

    // The strict comparison also records a first win with 0 points, since -1 < 0; a replay that
    // only equals the best writes no score.
    const bool settled = settle(row, {s, o < s, gain, coins, unlock ? &next : nullptr});
    if (!settled)
        eng::log::error(fmt::format("level {} won, but the store refused the result", row.Index + 1));

    countUp(ScoreText, s, 0);
    // A refused result stored nothing: the best stays as it was, nothing was paid or won.
    write(BestScoreText, std::to_string(std::max(row.Score.getValue(), 0)));
    // A replay without a better medal takes the other branch even when the store accepted it, so
    // the experience row is closed.
    if (settled && gain > 0) {
        write(EXPText, fmt::format("+{} EXP", gain));
        const UserLevelList::Level& levelAfter = UserLevelList::GetLevel();
        if (GameWinLevelUpController* bar = LevelUp.get())
            bar->Animate(fillBefore, levelAfter.GetFill(), levelBefore.Index + 1, levelAfter.Index + 1);
    } else {
        hideEXP();
    }
    countUp(CoinText, settled ? coins : 0, kCoinCountDelay);
    if (settled) {
        CoinViewController::UpdateUIAll(0, 0.6f);
        // settle stored the level to play; this moves the value used during the current run, and
        // only once the store has accepted the unlock.
        if (unlock) LevelList::NextPlayingLevel(next.Index);
    }
    GlobalFunction::PushEvent(
        fmt::format("Win Level {}_{}_{}", row.Index + 1, s, GameMedal::enumName(medal)));
}

void LevelPlayingGameWinController::showMedals(GameMedal::LevelMedal medal, GameMedal::LevelMedal before) {
    write(MedalName, fmt::format("<color=#{}>{}</color>", GameMedal::GetMedalColor(medal),
                                 GameMedal::GetMedalName(medal)));
    if (eng::Image* image = MedalImage.get()) image->setSprite(GameMedal::GetMedalImage(medal));
    if (eng::Image* image = PreviousMedalImage.get()) {
        // The enum values are compared as ranks, so they must rise from the worst medal to the
        // best.
        const bool beaten =
            before != GameMedal::LevelMedal::None && static_cast<int>(before) < static_cast<int>(medal);
        if (beaten) image->setSprite(GameMedal::GetMedalImage(before));
        image->gameObject().setActive(beaten);
    }
}

void LevelPlayingGameWinController::hideEXP() {
    // Each block is optional and moved on its own, so a screen lacking one still closes the room
    // with the rest.
    if (EXPTransform) EXPTransform->gameObject().setActive(false);
    if (LevelUp) LevelUp->gameObject().setActive(false);
    if (ParamTransform) ParamTransform->setAnchoredPosition(kParamWithoutEXP);
    if (CoinTransform) CoinTransform->setAnchoredPosition(kCoinWithoutEXP);
    if (BottomButtonTransform) BottomButtonTransform->setAnchoredPosition(kButtonsWithoutEXP);
}

}  // namespace game
