#pragma once
// The popups of the video rewards: the daily free-video ladder and the in-match offer.

namespace content {

/// Registers "Free Video Benefit" and "VideoReward".
void registerVideoRewardPopups();

}  // namespace content
