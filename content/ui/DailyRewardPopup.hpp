#pragma once
// The daily reward's popup template.

namespace content {

/// Registers "Daily Reward".
void registerDailyRewardPopup();

}  // namespace content
