#pragma once
// The service facade the rest of the game calls: the main-thread queue, advertisements, analytics
// and the outbound links.
#include <functional>
#include <string_view>

#include "engine/core/Event.hpp"
#include "game/foundation/scenes/MainThreadQueue.hpp"

namespace game {

class GlobalFunction {
public:
    /// An event list carrying one int, for scene data.
    using IntEvent = eng::Event<int>;

    /// The process-wide queue of actions carried to the main thread (created empty on first use).
    static MainThreadQueue& ExecuteOnMainThread();
    /// Opens the game's store page for rating.
    static void rateButton();
    /// Opens the maker's page of other games.
    static void moreGameButton();
    /// Sends an analytics event text.
    static void PushEvent(std::string_view value);
    /// Shares the game after a one-player match.
    static void onePlayerShareScore();
    /// The two-player screens share nothing.
    static void twoPlayerShareScore() {}
    /// A full-screen video at a match's end or exit, when one is due.
    static void TimelyShowInterstitialAds();
    /// Runs `onStart`, then asks for a rewarded video; `onFinish` hears true for one watched to the end
    /// (possibly inside this call).
    static void itemVideoRewardAds(const std::function<void()>& onStart, std::function<void(bool)> onFinish);
    /// A rewarded video for a revive: runs `onSuccessEvent` when watched to the end, else
    /// `onFailedEvent`.
    static void saveMeRequest(std::function<void()> onSuccessEvent, std::function<void()> onFailedEvent);
    /// Whether the in-match video offer may show: always (the request itself answers false when no
    /// video is ready).
    static bool checkreadyvideoads() { return true; }
    /// The banner's height in pixels on this screen, unrounded.
    static float GetBannerAdsPixelHeight();
};

}  // namespace game
