#pragma once
// Full-screen videos between matches, at most one every 90 seconds of real time.
namespace game {

class InterstitialAds {
public:
    /// Real seconds that must pass since the last full-screen video (and since start) before another.
    static constexpr double kMinimumGap = 90;

    /// Shows the skippable video when the gap has passed and one is ready; whether it showed.
    static bool LimitedShow();

private:
    static inline double lastAdsOpenTime_ = 0;
};

}  // namespace game
