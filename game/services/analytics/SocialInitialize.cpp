/*
 * Keeps one component alive across scene loads and uses it to run the delayed start event. Start
 * claims the role and runs the first sign-in, and each resume repeats it through the same static
 * path.
 */
#include "game/services/analytics/SocialInitialize.hpp"

#include "engine/core/App.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RunState.hpp"
#include "engine/services/Services.hpp"
#include "game/foundation/util/FuncGO.hpp"

namespace game {

namespace {
// Each run of the game signs in afresh.
[[maybe_unused]] const bool startPerRun = eng::resetEachRun(&SocialInitialize::reset);
}  // namespace

void SocialInitialize::start() {
    if (initialized_) {
        eng::destroy(gameObject());
        return;
    }
    gameObject().setParent(nullptr);
    eng::keepAcrossLoads(gameObject());
    initialized_ = true;
    // Set before InitSocial, which can reach LogEventStartGame inside the same call; with no
    // instance there, the event would be dropped.
    instance_ = eng::Ref<SocialInitialize>(this);
    eng::App::onResume().addListener(*this, [] { InitSocial(); });
    InitSocial();
}

void SocialInitialize::InitSocial() {
    auto& social = eng::services::social();
    auto ready = [] {
        eng::services::social().activateApp();
        LogEventStartGame();
    };
    // An initialized service runs the step now; otherwise it is handed to init as its callback.
    if (social.isInitialized())
        ready();
    else
        social.init(ready);
}

void SocialInitialize::LogEventStartGame() {
    if (SocialInitialize* host = instance_.get())
        host->startRoutine(FuncGO::JumpFrame(
            [] {
                eng::services::social().logEvent("tutorial_completed", 1.0, {{"mygame_purchased_item", 1}});
            },
            startEventDelayFrames));
}

}  // namespace game
