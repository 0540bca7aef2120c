#pragma once
// Full-screen videos between matches, at most one every 90 seconds of real time.
namespace game {

class InterstitialAds {
public:
    /// Real seconds that must pass since the last full-screen video (and since start) before another.
    static constexpr double kMinimumGap = 90;

    /// Shows the skippable video when the gap has passed and one is ready; whether it showed.
    static bool LimitedShow();
    /// Shows the skippable video when one is ready, whatever the gap; whether it showed.
    static bool show();
    /// Real time of the last full-screen video (0 before the first).
    static double lastAdsOpenTime() { return lastAdsOpenTime_; }
    /// Back to a fresh process's state (tests).
    static void reset() { lastAdsOpenTime_ = 0; }

private:
    static inline double lastAdsOpenTime_ = 0;
};

}  // namespace game
