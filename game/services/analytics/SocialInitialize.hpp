#pragma once
// Placed in the early scenes: the first copy to start stays for the whole process, starts the social
// service and logs the start event at every start and every resume; later copies remove themselves.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class SocialInitialize : public eng::Cloneable<SocialInitialize> {
public:
    /// Frames between the service being ready and the start event.
    static constexpr int startEventDelayFrames = 10;

    void start() override;
    /// Tells the service the game is active and logs the start event, once the service is ready.
    static void InitSocial();
    /// Logs the service's tutorial-completed event, 10 frames from now.
    static void LogEventStartGame();
    /// Whether a copy became the persistent one.
    static bool initialized() { return initialized_; }
    /// Back to a fresh process's state (tests).
    static void reset() { initialized_ = false; }

private:
    static inline bool initialized_ = false;
    static inline eng::Ref<SocialInitialize> instance_;
};

}  // namespace game
