#pragma once
// The service facade the rest of the game calls: the main-thread queue, advertisements and the
// outbound links.
#include <functional>
#include <string_view>

#include "game/foundation/scenes/MainThreadQueue.hpp"

namespace game {

class GlobalFunction {
public:
    /// The process-wide queue of actions carried to the main thread (created empty on first use).
    static MainThreadQueue& ExecuteOnMainThread();
    /// Opens the game's store page for rating.
    static void rateButton();
    /// Opens the maker's page of other games.
    static void moreGameButton();
    /// Sends an analytics event text.
    static void PushEvent(std::string_view text);
    /// Shares the endless score.
    static void onePlayerShareScore();
    /// A full-screen video at a match's end or exit, when one is due.
    static void TimelyShowInterstitialAds();
    /// Runs `onStart`, then asks for a rewarded video; `onFinish` hears true for one watched to the end
    /// (possibly inside this call).
    static void itemVideoRewardAds(const std::function<void()>& onStart, std::function<void(bool)> onFinish);
    /// A rewarded video for a revive: runs `onSuccessEvent` when watched to the end, else
    /// `onFailedEvent`.
    static void saveMeRequest(std::function<void()> onSuccessEvent, std::function<void()> onFailedEvent);
};

}  // namespace game
