#include "game/services/analytics/AnalysticController.hpp"

#include <random>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RunState.hpp"
#include "engine/services/Services.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"
#include "game/services/facade/GlobalFunction.hpp"
#include "game/services/facade/ServiceSettings.hpp"

namespace game {

namespace {

std::string drawUserId() {
    // The device's own entropy, not the game's seeded source: two installations playing the same
    // seed must still get different ids.
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(AnalysticController::idAlphabet.size()) - 1);
    std::string id;
    for (int i = 0; i < AnalysticController::idLength; ++i)
        id += AnalysticController::idAlphabet[static_cast<std::size_t>(pick(device))];
    return id;
}

// Each run of the game starts its analytics.
[[maybe_unused]] const bool startPerRun = eng::resetEachRun(&AnalysticController::reset);
}  // namespace

void AnalysticController::init() {
    if (initialized_) return;
    initialized_ = true;
    eng::GameObject& o = eng::GameObject::create("Analytics");
    o.add<AnalysticController>();
    eng::keepAcrossLoads(o);
}

const std::string& AnalysticController::randomUserID() {
    if (randomUserID_.empty()) randomUserID_ = eng::store().getString(usernameKey);
    if (randomUserID_.empty()) {
        randomUserID_ = drawUserId();
        StoreWrite::setString(usernameKey, randomUserID_);
    }
    return randomUserID_;
}

void AnalysticController::InitializeAnalystic() {
    auto& analytics = eng::services::analytics();
    eng::log::info("Enabling data collection.");
    analytics.setCollectionEnabled(true);
    eng::log::info("Set user properties.");
    analytics.setUserProperty("sign_up_method", ServiceSettings::signUpProvider());
    analytics.setUserId(randomUserID());
}

void AnalysticController::start() {
    randomUserID();
    eng::Ref<AnalysticController> self(this);
    // The service may answer on a thread of its own: the answer is carried to the main thread
    // before it touches anything.
    eng::services::analytics().start([self](bool available, const std::string& status) {
        GlobalFunction::ExecuteOnMainThread().Enqueue([self, available, status] {
            if (self) self->dependencyStatus = status;
            if (available)
                InitializeAnalystic();
            else
                eng::log::error("Could not resolve all analytics dependencies: " + status);
        });
    });
}

void AnalysticController::reset() {
    initialized_ = false;
    randomUserID_.clear();
}

}  // namespace game
