/*
 * Works out the banner's height from the screen's density and names the enum values for logs.
 */
#include "engine/services/Ads.hpp"

namespace eng::services {

float smartBannerHeight(float screenHeight, float dpi) {
    // Written as a negation so that a NaN density also gives 0.
    if (!(dpi > 0.0f)) return 0.0f;
    // 1920 pixels at 320 dpi are 960 units tall, so the banner takes 90 units, or 180 pixels.
    const float dp = screenHeight / dpi * 160.0f;
    const float size = dp <= 400.0f ? 32.0f : dp <= 720.0f ? 50.0f : 90.0f;
    return size * (dpi / 160.0f);
}

std::string_view name(BannerPosition position) { return position == BannerPosition::Top ? "top" : "bottom"; }

std::string_view name(VideoResult result) {
    switch (result) {
        case VideoResult::NotReady: return "not ready";
        case VideoResult::Failed: return "failed";
        case VideoResult::Skipped: return "skipped";
        case VideoResult::Finished: return "finished";
    }
    return "?";
}

}  // namespace eng::services
