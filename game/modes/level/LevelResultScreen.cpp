#include "game/modes/level/LevelResultScreen.hpp"

#include <string>

#include "engine/core/Handlers.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "game/modes/level/LevelPlayingSceneController.hpp"
#include "game/services/facade/GlobalFunction.hpp"
#include "game/services/share/ShareFunction.hpp"

namespace game {

namespace {

void write(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.get()) t->setText(value);
}

}  // namespace

LevelResultScreen::LevelResultScreen() {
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
    const long long n = 100LL * part;
    long long q = n / whole;
    const long long twice = 2 * (n % whole);
    if (twice > whole || (twice == whole && q % 2 != 0)) ++q;
    return static_cast<int>(q);
}

void LevelResultScreen::showNumbers(bool headshotShare) const {
    LevelPlayingSceneController* match = LevelPlayingSceneController::i.get();
    const LevelPlayingScoreManager* score = match ? match->Score.get() : nullptr;
    if (!score) return;
    write(ScoreText, std::to_string(score->Score));
    write(KillText, std::to_string(score->KilledStickman));
    write(KillStreakText, std::to_string(score->MaxKillStreak));
    write(HeadshotText, headshotShare ? std::to_string(percent(score->HeadShot, score->KilledStickman)) + "%"
                                      : std::to_string(score->HeadShot));
    write(HitRateText, std::to_string(percent(score->HitArrow, score->ShotArrow)) + "%");
}

void LevelResultScreen::HomeButton() {
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::startMenu();
}

void LevelResultScreen::RetryButton() {
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::LevelPlaying();
}

void LevelResultScreen::NextLevelButton() {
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
