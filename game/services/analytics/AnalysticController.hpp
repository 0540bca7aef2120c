#pragma once
// The analytics service's start-up, on an object of its own that lasts for the whole process: the
// player's random id (made once per installation) and the service's dependency check.
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace game {

class AnalysticController : public eng::Cloneable<AnalysticController> {
public:
    /// The preference key of the player's id (a text).
    static constexpr std::string_view usernameKey = "userID";
    /// Characters the id is drawn from.
    static constexpr std::string_view idAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    /// Characters in an id.
    static constexpr int idLength = 12;

    /// How the dependency check ended; unavailable until it answers.
    std::string dependencyStatus = "UnavailableOther";

    /// Creates the persistent object once per process.
    static void init();
    /// Whether the persistent object exists.
    static bool initialized() { return initialized_; }
    /// The player's id: read from the store, or drawn and stored (and saved) when none is there.
    static const std::string& randomUserID();
    /// Turns collection on and names the player to the service.
    static void InitializeAnalystic();
    /// Back to a fresh process's state (tests).
    static void reset();

    /// Caches the id, then asks the service to check that it can run.
    void start() override;

private:
    static inline bool initialized_ = false;
    static inline std::string randomUserID_;
};

}  // namespace game
