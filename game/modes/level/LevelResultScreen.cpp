/*
 * Prints a match's counters and leads on to the start screen, the same level or the next one.
 * Numbers given to countUp() wait in counts_ until onEnable() passes them to a routine that starts
 * their counters, so they have to be queued before the screen is activated. Home, retry and next
 * level share one flag through leave(), so the first press wins.
 */
#include "game/modes/level/LevelResultScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "game/foundation/util/TextValueCountTo.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"
#include "game/services/facade/GlobalFunction.hpp"
#include "game/services/share/ShareFunction.hpp"

namespace game {

LevelResultScreen::LevelResultScreen() {
    // The static's initialiser runs once per program, so the first instance registers the names
    // and later ones skip it.
    static const bool registered = [] {
        eng::Handlers::add("HomeButton", &LevelResultScreen::HomeButton);
        eng::Handlers::add("RetryButton", &LevelResultScreen::RetryButton);
        eng::Handlers::add("NextLevelButton", &LevelResultScreen::NextLevelButton);
        eng::Handlers::add("ShareButton", &LevelResultScreen::ShareButton);
        return true;
    }();
    (void)registered;
}

int LevelResultScreen::percent(int part, int whole) {
    if (whole <= 0) return 0;
    // The product is 64 bits wide, so 100 * part cannot overflow an int. 2 of 3 gives 66 remainder
    // 2, and 4 > 3 rounds up to 67; 1 of 8 is exactly 12.5 and stays at the even 12, while 3 of 8,
    // 37.5, goes to 38.
    const long long n = 100LL * part;
    long long q = n / whole;
    const long long twice = 2 * (n % whole);
    if (twice > whole || (twice == whole && q % 2 != 0)) ++q;
    return static_cast<int>(q);
}

const LevelPlayingScoreManager* LevelResultScreen::counters() {
    LevelPlayingSceneController* match = LevelPlayingSceneController::i.get();
    const LevelPlayingScoreManager* score = match ? match->Score.get() : nullptr;
    if (!score) eng::log::error("level result: no running match to show");
    return score;
}

void LevelResultScreen::write(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.get()) t->setText(value);
}

void LevelResultScreen::countUp(const eng::Ref<eng::Text>& text, std::int64_t value, float delay) {
    // The final value goes in first, so a zero or a text without a counter already reads right and
    // is not queued.
    write(text, std::to_string(value));
    if (text && value > 0 && text->gameObject().get<TextValueCountTo>())
        counts_.push_back({text, value, delay});
}

void LevelResultScreen::onEnable() {
    if (counts_.empty()) return;
    // From 0 at once, so that the value is never seen before it counts.
    for (const Count& c : counts_) write(c.text, "0");
    // The routine's by-value parameter owns the list across its wait. Clearing the member keeps a
    // second activation from replaying the count.
    startRoutine(startCounts(std::move(counts_)));
    counts_.clear();
}

eng::Routine LevelResultScreen::startCounts(std::vector<Count> counts) {
    co_await eng::wait::endOfFrame();
    for (const Count& c : counts) {
        eng::Text* t = c.text.get();
        TextValueCountTo* counter = t ? t->gameObject().get<TextValueCountTo>() : nullptr;
        if (!counter || !t->gameObject().activeInHierarchy()) {
            // onEnable() already wrote 0 here, so a text that cannot count needs its value back at
            // once.
            write(c.text, std::to_string(c.value));
            continue;
        }
        counter->newValueTo(c.value, kCountSeconds, c.delay);
    }
}

void LevelResultScreen::showCommon(const LevelPlayingScoreManager& score) const {
    write(KillText, std::to_string(score.KilledStickman));
    write(KillStreakText, std::to_string(score.MaxKillStreak));
    write(HitRateText, std::to_string(percent(score.HitArrow, score.ShotArrow)) + "%");
}

bool LevelResultScreen::leave() {
    if (left_) return false;
    left_ = true;
    return true;
}

void LevelResultScreen::HomeButton() {
    if (!leave()) return;
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::startMenu();
}

void LevelResultScreen::RetryButton() {
    if (!leave()) return;
    GlobalFunction::TimelyShowInterstitialAds();
    // The static Level is left as it is, which is what makes this the same level again.
    GameSceneManager::LevelPlaying();
}

void LevelResultScreen::NextLevelButton() {
    if (!leave()) return;
    const LevelList::Level& next = LevelPlayingSceneController::Level
                                       ? LevelPlayingSceneController::Level->GetLevel(1)
                                       : LevelList::at(0);
    RandomBackgroundController::renewBackground = true;
    LevelPlayingSceneController::Level = next;
    GameSceneManager::LevelPlaying();
}

void LevelResultScreen::ShareButton() {
    ShareFunction::ShareImage();
}

}  // namespace game
