/*
 * Holds both scores and runs the match's timeline: start prepares the labels and sets the timers,
 * the score handlers add points, and gameOver fills and shows the result screen. The methods are
 * registered as handlers by name, and the timers use the same names, so renaming one means
 * changing its strings too. The stored reference to the result screen doubles as the end flag:
 * once set, it stops scoring and further gameOver calls.
 */
#include "game/modes/twoplayer/TwoPlayerController.hpp"

#include <fmt/format.h>

#include <string_view>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/BackgroundAudioController.hpp"
#include "game/foundation/scenes/GameSceneManager.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/twoplayer/TwoPlayerAutomaticRespawn.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

// The labels are stored as plain components, so the interface is recovered by a cast at each use.
// An empty reference gives null, which callers must test.
ScoreBarInterface* bar(const eng::Ref<eng::Component>& c) {
    return dynamic_cast<ScoreBarInterface*>(c.get());
}

/// The score label on the scene object of that name.
eng::Component* scoreLabel(std::string_view name) {
    // A missing object or label is logged and gives null; the match then still counts, without
    // showing that score.
    eng::GameObject* o = eng::findInScene(name);
    auto* label = o ? o->get<ScoreBarInterface>() : nullptr;
    if (!label) eng::log::error(fmt::format("two players: no score label on \"{}\"", name));
    return dynamic_cast<eng::Component*>(label);
}

void setText(eng::GameObject& root, std::string_view path, const std::string& value) {
    eng::GameObject* o = root.find(path);
    eng::Text* text = o ? o->getInChildren<eng::Text>(true) : nullptr;
    if (text)
        text->setText(value);
    else
        eng::log::error(fmt::format("two players: the result screen has no text at \"{}\"", path));
}

}  // namespace

TwoPlayerController::TwoPlayerController() {
    // The static initializer runs once per process, so further controllers do not register the
    // names again.
    static const bool registered = [] {
        eng::Handlers::add("addScoreA", &TwoPlayerController::addScoreA);
        eng::Handlers::add("addScoreB", &TwoPlayerController::addScoreB);
        eng::Handlers::add("activeBarrier", &TwoPlayerController::activeBarrier);
        eng::Handlers::add("rotateBarrier", &TwoPlayerController::rotateBarrier);
        eng::Handlers::add("playerMove", &TwoPlayerController::playerMove);
        eng::Handlers::add("gameOver", &TwoPlayerController::gameOver);
        eng::Handlers::add("toStartMenu", &TwoPlayerController::toStartMenu);
        eng::Handlers::add("resetGame", &TwoPlayerController::resetGame);
        eng::Handlers::add("shareButton", &TwoPlayerController::shareButton);
        return true;
    }();
    (void)registered;
}

void TwoPlayerController::awake() {
    bestscore_ = GamePref::getScore();
    PlayingSceneController::playing = true;
    if (BackgroundAudioController* music = BackgroundAudioController::i()) music->EnableSound(false);
    ShopArmorList::UpdateWeaponTrial();
    // Before BannerAds::init this only stores the scene's permission, which init then reads.
    BannerAds::AdsSceneVisibility(true);
}

void TwoPlayerController::start() {
    GlobalFunction::PushEvent("Start TwoPlayer");
    scoreBarA_ = scoreLabel("ScoreA");
    scoreBarB_ = scoreLabel("ScoreB");
    for (const auto* label : {&scoreBarA_, &scoreBarB_})
        if (ScoreBarInterface* b = bar(*label)) b->initValue(0);
    // Game time from start: the panel comes out at 60 s, the fighters walk at 90 s and the panel
    // turns at 120 s, once it has been out for 60 s.
    invoke("activeBarrier", 60);
    invoke("playerMove", 90);
    invoke("rotateBarrier", 120);
    if (BackgroundAudioController* music = BackgroundAudioController::i()) {
        // The routine fires later, when the music object may be gone; the reference then reads as
        // null where a raw pointer would dangle.
        eng::Ref<BackgroundAudioController> m(music);
        startRoutine(UniGOFunc::delayRoutine(
            [m] {
                if (m) m->PlayReady();
            },
            music->TingSoundDelay));
    }
}

void TwoPlayerController::addScoreA(eng::Ref<StickmanArcherCharacter> archer) {
    // The archer passed in is the fighter that died, so a kill for A carries B's fighter and its
    // last hit.
    addScore(scoreA_, atomScoreA_, scoreBarA_, archer.get());
}

void TwoPlayerController::addScoreB(eng::Ref<StickmanArcherCharacter> archer) {
    addScore(scoreB_, atomScoreB_, scoreBarB_, archer.get());
}

void TwoPlayerController::addScore(int& score, int& kills, const eng::Ref<eng::Component>& label,
                                   const StickmanArcherCharacter* archer) {
    // Deaths after the end must not move the totals away from those on the result screen.
    if (gameOverMenu_.isSet()) return;
    // A null archer counts as a plain kill. Two plain kills and one headshot give 1 + 1 + 2 = 4
    // points but 3 kills.
    const int points = archer && archer->lastHitHeadshot ? 2 : 1;
    kills += 1;
    score += points;
    // The label receives this kill's points, not the new total.
    if (ScoreBarInterface* b = bar(label)) b->addScore(points, {0, 0});
    updateMaxScore(score);
}

void TwoPlayerController::updateMaxScore(int score) {
    if (score > maxScore_) maxScore_ = score;
}

void TwoPlayerController::activeBarrier() {
    if (barrierPanel) barrierPanel->setActive(true);
}

void TwoPlayerController::rotateBarrier() {
    if (eng::Animator* anim = barrierPanel ? barrierPanel->get<eng::Animator>() : nullptr)
        anim->setBool("Rotate", true);
}

void TwoPlayerController::playerMove() {
    if (TwoPlayerAutomaticRespawn* respawn = eng::findFirst<TwoPlayerAutomaticRespawn>())
        respawn->setStickmanMove();
}

void TwoPlayerController::gameOver() {
    // Without this a repeated end trigger would ask for another ad and send the finish event
    // twice.
    if (gameOverMenu_.isSet()) return;
    GlobalFunction::TimelyShowInterstitialAds();
    GlobalFunction::PushEvent(fmt::format("Finish Twoplayer {}_{}", scoreA_, scoreB_));
    // Cleared before the screen is looked up, so play counts as over even when the screen is not
    // found.
    PlayingSceneController::playing = false;
    eng::GameObject* canvas = eng::findInScene("Canvas2");
    std::string_view path(kGameOverMenuPath);
    // The search starts at the canvas, so the path loses its first part:
    // "Canvas2/Content/GameOverMenu" becomes "Content/GameOverMenu".
    eng::GameObject* menu = canvas ? canvas->find(path.substr(path.find('/') + 1)) : nullptr;
    if (!menu) {
        eng::log::error(fmt::format("two players: no result screen at \"{}\"", kGameOverMenuPath));
        return;
    }
    gameOverMenu_ = menu;
    setText(*menu, "Param/RightPlayer/value", fmt::format("{}", scoreB_));
    setText(*menu, "Param/LeftPlayer/value", fmt::format("{}", scoreA_));
    // The winner's block comes first.
    if (scoreA_ > scoreB_)
        if (eng::GameObject* right = menu->find("Param/RightPlayer")) right->setAsLastSibling();
    // Points alone decide: 4 points from 4 plain kills against 4 points from 2 headshots is a
    // draw.
    const char* title = scoreA_ == scoreB_  ? "TPGameOverDrawMatchTitle"
                        : scoreA_ > scoreB_ ? "TPGameOverLeftWinTitle"
                                            : "TPGameOverRightWinTitle";
    setText(*menu, "Title", GameLanguage::getText(title));
    // Activated last, so the texts and the order of the blocks are in place when the screen
    // appears.
    menu->setActive(true);
}

void TwoPlayerController::toStartMenu() {
    GlobalFunction::TimelyShowInterstitialAds();
    GameSceneManager::startMenu();
}

void TwoPlayerController::resetGame() {
    GlobalFunction::TimelyShowInterstitialAds();
    // Nothing is cleared in this object; the fresh match gets a new controller whose scores start
    // at 0.
    GameSceneManager::twoPlayer();
}

void TwoPlayerController::shareButton() {
    GlobalFunction::onePlayerShareScore();
}

}  // namespace game
