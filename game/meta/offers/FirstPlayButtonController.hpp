#pragma once
// The daily first-play bonus: coins for the first finished endless match of each local day, and the
// start screen's badge that announces it until it is paid.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class FirstPlayButtonController : public eng::Cloneable<FirstPlayButtonController> {
public:
    /// Coins the bonus pays.
    static constexpr int rewardCoin = 200;

    /// The badge's text.
    eng::Ref<eng::Text> CoinText;

    /// Removes the badge once today's bonus is paid; otherwise shows what the bonus pays.
    void start() override;

    /// Pays the bonus and marks today as given, both or neither, and refreshes the coin counters;
    /// false, with nothing paid or marked, when the store refused.
    static bool Reward();
};

}  // namespace game
